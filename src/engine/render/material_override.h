#pragma once

#include <functional>
#include <map>
#include <optional>

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace fennick {

class MeshRenderer;

/// Changes the look of every renderer at and below its object, when the content loads. Where two overlap, the one
/// further down wins.
class MaterialOverride : public Component {
public:
    static void Describe(Schema<MaterialOverride>& schema);

    /// These change the same slots while the game runs.
    void SetColor(Color newColor);
    void SetTexture(const Ref<Texture>& newTexture);
    void SetMaterial(const Ref<Material>& newMaterial);

private:
    void ApplyWithThoseBelow() const;
    void Apply() const;
    /// Returns how many slots there were.
    int ForEachSlot(const std::function<void(MeshRenderer&, int slot)>& change) const;

    /// The name of a material in the model. Without one, all slots change.
    std::string slot;
    Ref<Material> material;
    std::optional<Color> color;
    Ref<Texture> texture;
    std::optional<Vec2> uvOffset;
    std::optional<Color> flashColor;
    std::map<SurfaceFloat, float> floats;
};

}  // namespace fennick
