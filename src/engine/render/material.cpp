/*
 * Maps the named numbers of a surface to its members, lists a material's fields for loading, and
 * converts colours between sRGB and linear light.
 */
#include "engine/render/material.h"

#include <glm/gtc/color_space.hpp>

#include "engine/render/texture.h"
#include "engine/scene/schema.h"

namespace fennick {

// The array follows the order of `SurfaceFloat`, and a new enumerator needs its member here, or
// `at` throws.
float Surface::*Surface::MemberFor(SurfaceFloat which) {
    constexpr std::array kMembers{&Surface::opacity, &Surface::glow, &Surface::flash};
    return kMembers.at(static_cast<size_t>(which));
}

void Material::Describe(Schema<Material>& schema) {
    schema.Field("color", &Material::color);
    schema.Field("texture", &Material::texture);
    schema.Field("uvScale", &Material::uvScale);
    schema.Field("uvOffset", &Material::uvOffset);
    schema.Field("blend", &Material::blend);
    schema.Field("twoSided", &Material::twoSided);
    schema.Field("opacity", &Material::opacity);
    schema.Field("glow", &Material::glow);
    schema.Field("flash", &Material::flash);
    schema.Field("flashColor", &Material::flashColor);
}

CONTENT_TYPE(Material);

Vec4 ToLinear(Color color) { return glm::convertSRGBToLinear(color.ToVec4()); }

// With 2.4 this is the same curve as `Encode` in the vertex shader. Alpha passes through unchanged
// both ways.
Color FromLinear(Vec4 linear) { return Color::From(glm::convertLinearToSRGB(linear, 2.4f)); }

}  // namespace fennick
