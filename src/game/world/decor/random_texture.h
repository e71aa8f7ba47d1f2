#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace fennick {

class MeshRenderer;
class Texture;

/// Gives its renderers one of its textures each time that it is switched on.
class RandomTexture : public Component {
public:
    static void Describe(Schema<RandomTexture>& schema);

    void SetTexture(const Ref<Texture>& tex);

private:
    void OnEnable() override;

    std::vector<Ref<MeshRenderer>> renderers;
    std::vector<Ref<Texture>> textures;
};

}  // namespace fennick
