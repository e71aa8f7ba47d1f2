#pragma once

#include "engine/scene/component.h"

namespace fennick {

/// Hit points that weapons take and regeneration gives back.
class Health : public Component {
public:
    static void Describe(Schema<Health>& schema);

    /// The hit points really lost, and the source, which may be empty.
    Event<float, Ref<SceneObject>> OnDamaged;
    Event<float> OnHealed;
    /// On every hit that leaves none, with its source.
    Event<Ref<SceneObject>> OnDie;

    float maxHealth = 10;
    float currentHealth = 0;
    bool invincible = false;
    float takeDamageTime = 0;

    void TakeDamage(float damage, const Ref<SceneObject>& damageSource);
    /// Does nothing soon after a hit.
    void Heal(float healAmount);
    void HandleDeath(const Ref<SceneObject>& killer);

    bool CanPickup() const { return currentHealth < maxHealth; }
    float GetRatio() const { return currentHealth / maxHealth; }
    bool IsCritical() const { return GetRatio() < 1; }

private:
    void OnFirstFrame() override;
    /// Returns how much of the change fitted.
    float Change(float amount);
};

}  // namespace fennick
