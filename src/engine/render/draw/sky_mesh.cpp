/*
 * Cuts the picture into 16 by 12 tiles, skips those that are covered, and colours the corners of
 * the rest by the direction in which the eye looks through them.
 */
#include "engine/render/draw/sky_mesh.h"

#include "engine/render/camera.h"
#include "engine/render/draw/view.h"
#include "engine/render/lighting.h"

namespace fennick {

void PaintSky(const Sky& sky, const View& view, FlatMesh& mesh) {
    constexpr glm::ivec2 kTiles{16, 12};
    // Half the picture's size at distance 1. With a field of view of 90 degrees and an aspect of 2
    // it is (2, 1).
    const Vec2 spread = Vec2(view.camera.GetAspect(), 1) * std::tan(glm::radians(view.camera.fieldOfView / 2));
    const float upwards = view.camera.DrawsToTexture() ? -1 : 1;
    const auto place = [&](int x, int y) { return Vec2(x, y) / Vec2(kTiles) * 2.f - 1.f; };
    const auto corner = [&](int x, int y) {
        const Vec2 point = place(x, y);
        const Vec3 direction = view.eye.rotation * glm::normalize(Vec3(point * spread, 1));
        return FlatVertex{.position = {point.x, point.y * upwards, 1}, .color = sky.GetColorTowards(direction)};
    };
    for (int y = 0; y < kTiles.y; ++y) {
        for (int x = 0; x < kTiles.x; ++x) {
            // The occlusion buffer is filled without the flip for textures, so the test takes the
            // corners before `upwards` is applied.
            if (view.IsCovered({place(x, y), place(x + 1, y + 1)})) continue;
            mesh.AddQuad(nullptr, {corner(x, y), corner(x + 1, y), corner(x + 1, y + 1), corner(x, y + 1)});
        }
    }
}

}  // namespace fennick
