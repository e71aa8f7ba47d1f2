/*
 * Looks for the ground straight below the effect's start and plays the attack effect 4 units above
 * it. Ground at height 2 puts it at 6, however high the hammer is; with no ground within 300
 * units, the effect plays at its own start.
 */
#include "game/weapons/models/hammer_weapon_user.h"

#include "engine/physics/physics.h"
#include "engine/scene/schema.h"
#include "game/shell/utilities/logger.h"

namespace fennick {

CONTENT_TYPE(HammerWeaponUser);

void HammerWeaponUser::OnAttackFrame() {
    constexpr float kGroundSearchDistance = 300;
    constexpr float kHeightAboveGround = 4;
    if (!fx) return;
    if (const auto ground = Physics::CastRay({fx->GetPosition(), kDown}, kGroundSearchDistance)) {
        PlayAttackEffect(ground->point + kUp * kHeightAboveGround, Euler(0, 1, 0));
    } else {
        Logger::Log("oh no");
        WeaponUser::OnAttackFrame();
    }
}

}  // namespace fennick
