/*
 * Takes the starting value from the mesh's own surface, then adds a step every frame and turns
 * round at either bound.
 */
#include "game/world/effects/material_value_modifier.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/schema.h"

namespace fennick {

CONTENT_TYPE(MaterialValueModifier);

void MaterialValueModifier::Describe(Schema<MaterialValueModifier>& schema) {
    schema.Field("targetMaterialSlot", &MaterialValueModifier::targetMaterialSlot);
    schema.Field("propertyName", &MaterialValueModifier::propertyName);
    schema.Field("valueMin", &MaterialValueModifier::valueMin);
    schema.Field("valueMax", &MaterialValueModifier::valueMax);
    schema.Field("speed", &MaterialValueModifier::speed);
}

void MaterialValueModifier::OnFirstFrame() {
    meshRenderer = Object().Find<MeshRenderer>();
    if (!meshRenderer) throw Error("a pulsing look needs a mesh beside it");
    value = meshRenderer->GetFloat(propertyName, targetMaterialSlot);
}

void MaterialValueModifier::OnFrame() {
    value += speed;
    if (value < valueMin || value > valueMax) {
        // With the defaults, 0.95 becomes 1.05, is cut to 1, and the next step gives 0.9. Without
        // the clamp, a value that starts far outside the bounds would flip direction every frame
        // and stay there.
        value = std::clamp(value, valueMin, valueMax);
        speed = -speed;
    }
    meshRenderer->SetFloat(propertyName, value, targetMaterialSlot);
}

}  // namespace fennick
