/*
 * Keeps hit points between zero and the maximum by passing damage and healing through one clamped
 * change, which reports what really moved. Damage also stamps the time that holds healing back for
 * two seconds.
 */
#include "game/characters/actor/health.h"

#include "engine/scene/schema.h"

namespace fennick {

void Health::Describe(Schema<Health>& schema) {
    schema.Field("maxHealth", &Health::maxHealth);
    schema.Field("invincible", &Health::invincible);
    schema.Field("OnDie", &Health::OnDie);
}

void Health::OnFirstFrame() { currentHealth = maxHealth; }

void Health::TakeDamage(float damage, const Ref<SceneObject>& damageSource) {
    if (invincible) return;
    // With 3 points left, a hit of 5 makes `Change` return -3, so 3 are lost.
    const float lost = -Change(-damage);
    if (lost > 0) OnDamaged.Raise(lost, damageSource);
    takeDamageTime = Time::GetGameTime();
    // Comes after `OnDamaged`, so listeners hear of the damage before the death.
    HandleDeath(damageSource);
}

void Health::Heal(float healAmount) {
    constexpr float kSecondsWithoutHealing = 2;
    if (Time::GetGameTime() - takeDamageTime < kSecondsWithoutHealing) return;
    const float gained = Change(healAmount);
    if (gained > 0) OnHealed.Raise(gained);
}

void Health::HandleDeath(const Ref<SceneObject>& killer) {
    if (currentHealth <= 0) OnDie.Raise(killer);
}

float Health::Change(float amount) {
    const float before = std::exchange(currentHealth, std::clamp(currentHealth + amount, 0.f, maxHealth));
    return currentHealth - before;
}

CONTENT_TYPE(Health);

}  // namespace fennick
