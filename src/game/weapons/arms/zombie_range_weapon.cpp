/*
 * Turns the attack frame into a projectile that flies in a straight line to the end of the
 * weapon's range. The base classes supply the aim and the launch; the code here fixes the end
 * point, moves the projectile there by tween and arranges its burst on arrival.
 */
#include "game/weapons/arms/zombie_range_weapon.h"

#include "engine/tween/tweens.h"
#include "game/characters/actor/character.h"
#include "game/data/roles/armed_role_data.h"
#include "game/shell/level/level_manager.h"
#include "game/shell/rules/rules_manager.h"
#include "game/weapons/projectiles/bullet_collision_handler.h"

namespace fennick {

ZombieRangeWeapon::ZombieRangeWeapon(const Ref<Character>& character) : ProjectileWeapon(character) {
    CleanUp();
    Init();
}

bool ZombieRangeWeapon::IsTargetFor(const Ref<Character>& target) const {
    return !LevelManager::Instance->rulesController->IsAlly(character, target);
}

void ZombieRangeWeapon::OnAttackFrame() {
    Weapon::OnAttackFrame();
    Shoot();
}

void ZombieRangeWeapon::Shoot() {
    const auto [origin, direction] = GetAim();
    const Vec3 target = origin + direction * data->range;
    const Ref<BulletCollisionHandler> handler = Launch(target);
    // `BySpeed` makes the third argument a speed and not a duration, so a range of 35 takes half a
    // second.
    Tweens::Move(handler->Object(), target, kProjectileSpeed)
        .BySpeed()
        .SetEase(Ease::Linear)
        .OnComplete(handler,
                    [handler] { Tweens::DelayedCall(handler, kBurstRealSeconds, [handler] { handler->Explode(); }); });
}

}  // namespace fennick
