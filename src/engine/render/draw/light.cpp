/*
 * Lights vertices on the CPU and prepares the values that the lit shader takes. Light::From and
 * Finish convert scene and surface colours, LightVertex combines them with a vertex's colour and
 * unit normal, and Encode turns the linear result into sRGB through a table.
 */
#include "engine/render/draw/light.h"

#include "engine/render/lighting.h"

namespace fennick {
namespace {

constexpr int kEncodingSteps = 4096;

Vec3 Encode(Vec3 linear) {
    static const auto table = [] {
        std::array<float, kEncodingSteps + 1> encoded{};
        for (int i = 0; i <= kEncodingSteps; ++i)
            encoded[i] = FromLinear(Vec4(static_cast<float>(i) / kEncodingSteps)).r;
        return encoded;
    }();
    // Adding 0.5 rounds to the nearest step, so 0.25 reads entry 1024. Light above 1 takes the
    // last entry.
    const glm::ivec3 step = glm::clamp(glm::ivec3(linear * float{kEncodingSteps} + 0.5f), 0, kEncodingSteps);
    return {table[step.r], table[step.g], table[step.b]};
}

}  // namespace

Light Light::From(const Lighting& lighting) {
    return {ToLinear(lighting.groundLight), ToLinear(lighting.skyLight), ToLinear(lighting.sunLight),
            Normalized(lighting.towardsSun)};
}

// The flash is not made linear, because LightVertex mixes it in after encoding.
Finish::Finish(const Surface& surface)
    : color(Vec3(ToLinear(surface.color)), Clamp01(surface.color.a * surface.opacity)),
      flash(glm::clamp(surface.flashColor.WithAlpha(surface.flashColor.a * surface.flash).ToVec4(), 0.f, 1.f)),
      glow(Clamp01(surface.glow)),
      cover(surface.blend == Blend::Additive ? 0 : 1),
      uvTransform(surface.uvScale, surface.uvOffset) {}

Vec4 LightVertex(const Light& light, const Finish& finish, Vec4 vertexColor, Vec3 normal) {
    // A normal pointing straight up takes the sky's light, one pointing down the ground's, and a
    // level one an even mix.
    const Vec3 falling = glm::mix(light.ground, light.sky, normal.y / 2 + 0.5f) +
                         light.sun * std::max(dot(normal, light.towardsSun), 0.f);
    const Vec4 own = vertexColor * finish.color;
    const Vec3 seen = Encode(Vec3(own) * glm::mix(falling, kOne, finish.glow));
    return Vec4(glm::mix(seen, Vec3(finish.flash), finish.flash.a), finish.cover) * own.a;
}

glm::mat3 NormalMatrixOf(const Mat4& toWorld) {
    const glm::mat3 axes(toWorld);
    // Cofactors need no inverse, which a flattened object does not have.
    const glm::mat3 cofactors(cross(axes[1], axes[2]), cross(axes[2], axes[0]), cross(axes[0], axes[1]));
    const float size = std::max({length(cofactors[0]), length(cofactors[1]), length(cofactors[2]), 1e-20f});
    // Mirroring turns the cross products round, and the negative divisor turns them back.
    return cofactors / (glm::determinant(axes) < 0 ? -size : size);
}

}  // namespace fennick
