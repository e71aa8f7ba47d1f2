/*
 * Picks random ground points by casting rays down from the top of a box laid out in the object's
 * space.
 */
#include "game/house/minigames/move_zone.h"

#include "base/random.h"
#include "engine/physics/physics.h"
#include "engine/scene/schema.h"

namespace fennick {
namespace {

constexpr int kAttempts = 10;
/// How far below the zone's floor a ray still looks for ground.
constexpr float kExtraDepth = 5;

}  // namespace

CONTENT_TYPE(MoveZone);

void MoveZone::Describe(Schema<MoveZone>& schema) {
    schema.Field("size", &MoveZone::size);
    schema.Required("groundLayer", &MoveZone::groundLayer);
}

Vec3 MoveZone::GetRandomPos() const {
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const Vec3 q = Random::InsideUnitSphere();
        // Only x and z of the sample count. With size 10, 2, 10, a sample of x 0.5 and z -0.4
        // starts at local 2.5, 2, -2, and the ray is 7 long.
        const Vec3 from = Object().PointToWorld({q.x * size.x / 2, size.y, q.z * size.z / 2});
        if (const auto hit = Physics::CastRay({from, -kUp}, size.y + kExtraDepth, {groundLayer, Triggers::Ignore})) {
            return hit->point;
        }
    }
    return kZero;
}

}  // namespace fennick
