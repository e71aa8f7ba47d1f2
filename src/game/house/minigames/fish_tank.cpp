#include "game/house/minigames/fish_tank.h"

#include "base/random.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/schema.h"

namespace fennick {

CONTENT_TYPE(FishTank);

void FishTank::Describe(Schema<FishTank>& schema) {
    schema.Field("respawnTime", &FishTank::respawnTime);
    schema.Required("box", &FishTank::box);
    schema.Field("OnRecusiate", &FishTank::OnRecusiate);
}

Vec3 FishTank::GetRandomPos() const {
    const Vec3 p = Random::InsideUnitSphere();
    const Vec3 size = box->GetSize();
    const Vec3 centre = box->GetCenter();
    const Vec3 local{p.x * size.x * 0.5f + centre.x, p.y * (size.y - 1) * 0.5f + centre.y,
                     p.z * size.z * 0.5f + centre.z};
    return box->Object().PointToWorld(local);
}

float FishTank::GetRespawnTime() const { return Random::Range(respawnTime.x, respawnTime.y); }

}  // namespace fennick
