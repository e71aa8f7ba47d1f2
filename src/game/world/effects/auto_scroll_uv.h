#pragma once

#include "engine/scene/component.h"

namespace fennick {

class MeshRenderer;

/// Slides a texture across its mesh, for running water and glowing rims.
class AutoScrollUV : public Component {
public:
    static void Describe(Schema<AutoScrollUV>& schema);

    int targetMaterialSlot = 0;
    /// Texture widths a second.
    Vec2 scrollSpeed = Vec2(0);
    Vec2 offset = Vec2(0);

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    Ref<MeshRenderer> meshRenderer;
};

}  // namespace fennick
