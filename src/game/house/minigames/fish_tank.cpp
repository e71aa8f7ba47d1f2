/*
 * Picks the points that fish swim to or appear at inside the tank's box, and how long a lost one
 * stays away.
 */
#include "game/house/minigames/fish_tank.h"

#include "base/random.h"
#include "engine/animation/cosmetic_random.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/schema.h"

namespace fennick {

namespace {

/// Where fish wander is only seen, so it leaves the game's random source to the rules of play.
Vec3 DrawInsideUnitSphere() {
    // Draws from the enclosing cube until a point falls inside the sphere, which takes about two
    // tries on average and keeps the points evenly spread.
    while (true) {
        const Vec3 point{DrawCosmetic(-1, 1), DrawCosmetic(-1, 1), DrawCosmetic(-1, 1)};
        if (LengthSquared(point) <= 1) return point;
    }
}

}  // namespace

CONTENT_TYPE(FishTank);

void FishTank::Describe(Schema<FishTank>& schema) {
    schema.Field("respawnTime", &FishTank::respawnTime);
    schema.Required("box", &FishTank::box);
    schema.Field("OnRecusiate", &FishTank::OnRecusiate);
}

Vec3 FishTank::GetRandomPos() const {
    const Vec3 p = DrawInsideUnitSphere();
    const Vec3 size = box->GetSize();
    const Vec3 centre = box->GetCenter();
    // Stretches the sphere to the box: with a height of 5, y stays within 2 of the centre.
    const Vec3 local{p.x * size.x * 0.5f + centre.x, p.y * (size.y - 1) * 0.5f + centre.y,
                     p.z * size.z * 0.5f + centre.z};
    return box->Object().PointToWorld(local);
}

float FishTank::GetRespawnTime() const { return Random::Range(respawnTime.x, respawnTime.y); }

}  // namespace fennick
