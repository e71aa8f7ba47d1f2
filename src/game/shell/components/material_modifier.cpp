/*
 * Sets the mesh colour once at creation, either from content or from a random hue.
 */
#include "game/shell/components/material_modifier.h"

#include <glm/gtx/color_space.hpp>

#include "base/random.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/schema.h"

namespace fennick {

CONTENT_TYPE(MaterialModifier);

void MaterialModifier::Describe(Schema<MaterialModifier>& schema) {
    schema.Field("isRandom", &MaterialModifier::isRandom);
    schema.Field("mainColor", &MaterialModifier::mainColor);
}

Color MaterialModifier::Pastel(float hue) {
    constexpr float kSaturation = 0.25f, kValue = 0.87f;
    // GLM takes the hue in degrees, so 0.5 becomes 180 and gives about (0.65, 0.87, 0.87). Repeat
    // wraps hues outside 0 to 1.
    return Color::From({glm::rgbColor(Vec3(Repeat(hue, 1) * 360, kSaturation, kValue)), 1});
}

void MaterialModifier::OnCreate() { Find<MeshRenderer>()->SetColor(isRandom ? Pastel(Random::Value()) : mainColor, 0); }

}  // namespace fennick
