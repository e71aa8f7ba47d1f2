#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace fennick {

class MeshRenderer;

/// Rocks a value of its mesh's look to and fro between two bounds, a step every frame: a pulsing glow.
class MaterialValueModifier : public Component {
public:
    static void Describe(Schema<MaterialValueModifier>& schema);

    int targetMaterialSlot = 0;
    SurfaceFloat propertyName = SurfaceFloat::Glow;
    float valueMin = 0;
    float valueMax = 1;
    /// Per frame, not per second.
    float speed = 0.1f;
    float value = 0;

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    Ref<MeshRenderer> meshRenderer;
};

}  // namespace fennick
