#include "engine/navigation/ground_map.h"

#include <gtest/gtest.h>

namespace fennick {
namespace {

const WalkerShape kWalker{.name = "Humanoid", .radius = 0.75f, .height = 4.3f, .step = 0.7f, .slopeDegrees = 50};

/// A gentle slope, so that each floor's height tells where it was read.
float SlopeHeight(float x, float z) { return 0.04f * x + 0.02f * z; }

TEST(GroundMap, FloorHeightsAreTrueAcrossTilesAndTheirEdges) {
    // Strips of long thin triangles and of small ones, over three tiles by three, with edges that fall on and off the
    // tiles' own.
    GroundSource source;
    constexpr float kHalf = 17;
    const auto corner = [](float x, float z) { return Vec3(x, SlopeHeight(x, z), z); };
    for (float z = -kHalf; z < kHalf; z += 1.7f) {
        const float across = std::min(1.7f, kHalf - z);
        const float width = z < 0 ? 2 * kHalf : 0.3f;
        for (float x = -kHalf; x < kHalf; x += width) {
            const float along = std::min(width, kHalf - x);
            for (const Vec3& point : {corner(x, z), corner(x + along, z), corner(x, z + across), corner(x + along, z),
                                      corner(x + along, z + across), corner(x, z + across)}) {
                source.triangles.push_back(point);
            }
        }
    }
    const GroundMap ground(source, kWalker);
    const Vec3 origin = ground.GetBounds().min;
    int checked = 0;
    // Away from the outer rim, which the walker's width keeps it off.
    for (float z = -kHalf + 2; z < kHalf - 2; z += 0.37f) {
        for (float x = -kHalf + 2; x < kHalf - 2; x += 0.41f) {
            const glm::ivec2 tile = glm::floor(Vec2(x - origin.x, z - origin.z) / kNavTileSize);
            const float height = ground.GetFloorHeight(tile, 0, {x, SlopeHeight(x, z) + 0.3f, z});
            ASSERT_NEAR(height, SlopeHeight(x, z), 0.001f) << "at " << x << ", " << z;
            ++checked;
        }
    }
    EXPECT_GT(checked, 5000);
}

}  // namespace
}  // namespace fennick
