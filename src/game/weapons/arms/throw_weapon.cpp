/*
 * Throws one projectile per attack frame at a human or, failing that, a prop from the collections.
 * Launch supplies the projectile, and a sequence run on its handler moves it, so the flight does
 * not depend on this weapon.
 */
#include "game/weapons/arms/throw_weapon.h"

#include "base/random.h"
#include "game/characters/actor/character.h"
#include "game/data/roles/enum_uti.h"
#include "game/weapons/projectiles/bullet_collision_handler.h"

namespace fennick {

ThrowWeapon::ThrowWeapon(const Ref<Character>& character) : ProjectileWeapon(character) {
    CleanUp();
    Init();
}

bool ThrowWeapon::IsTargetFor(const Ref<Character>& target) const { return EnumUti::IsHuman(target->role); }

void ThrowWeapon::OnAttackFrame() {
    Weapon::OnAttackFrame();
    KillDetectedCharactersAndBreakble();
}

void ThrowWeapon::KillDetectedCharactersAndBreakble() {
    for (const Ref<Character>& victim : characters) {
        // Returning after the first valid victim keeps it to a single throw. The position is taken
        // now, so a victim who walks on is not followed.
        if (victim && EnumUti::IsHuman(victim->role) && victim->CanDie()) return Execute(victim->GetPosition());
    }
    // At the prop itself, not where the ray met it.
    for (const auto& [prop, hit] : breakableObjects) {
        if (prop) return Execute(prop->GetPosition());
    }
}

void ThrowWeapon::Execute(Vec3 victimPosition) {
    const Ref<BulletCollisionHandler> handler = Launch(victimPosition);
    handler->Run(ThrowedTweenCoroutine(handler->Object(), victimPosition, kFlightSeconds));
}

Sequence ThrowWeapon::ThrowedTweenCoroutine(Ref<SceneObject> projectile, Vec3 target, float duration) {
    constexpr float kPi = 3.14159265f;
    float t = 0;
    const Vec3 start = projectile->GetPosition();
    const Quat startRotation = projectile->GetRotation();
    const auto degrees = [](int from, int to) { return static_cast<float>(Random::Range(from, to)); };
    const Quat endRotation = Euler(degrees(-180, 180), degrees(-180, 180), degrees(-90, 90));
    while (t < duration) {
        co_await NextFrame();
        t += Time::GetDelta();
        const float u = std::clamp(t / duration, 0.0f, 1.0f);
        // The arc is a sine laid over the straight line. At 0.375 of 0.75 seconds, a target 6
        // units ahead on level ground has the projectile 3 ahead and 2 up.
        projectile->SetPosition(start + (target - start) * u + kUp * std::sin(t * kPi / duration) * kArcHeight);
        projectile->SetRotation(Slerp(startRotation, endRotation, t / duration));
    }
    // Keeps the sequence alive for a moment after the projectile has landed.
    co_await Seconds(0.2f);
}

}  // namespace fennick
