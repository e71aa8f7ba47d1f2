#pragma once

#include "game/characters/vision/field_of_view.h"
#include "game/weapons/arms/weapon.h"

namespace fennick {

/// Attacks by itself whatever its holder's vision cone finds, and hits every enemy that is then in the cone.
class ConeFOVWeapon : public Weapon {
public:
    explicit ConeFOVWeapon(const Ref<Character>& character);

    FieldOfView fieldOfView;

    void OnAttackFrame() override;
    void OnUpdate() override;
    bool CanAttack() const override;
    bool IsInRange(Vec3 position, float size) const override { return fieldOfView.IsInRange(position, size); }
    bool HasTargetInRange() const override;
    /// Raises an error unless the holder's role has a cone.
    void Renew() override;
    void CleanUp() override { fieldOfView.DeleteFieldOfView(); }
    AttackType ShouldAIAttack() const override;

    /// By geometry alone: a wall does not shelter one who is in the cone, though another floor does.
    void KillAllInRange();
    virtual bool CanKill(const Ref<Character>& target) const;
    /// The hit.
    virtual void Execute(const Ref<Character>& victim);
    /// Breaks the props that the last look found.
    virtual void DestroyBreakableObjects();

protected:
    /// No look is taken, and no attack starts, while this holds.
    virtual bool IsBusy() const { return false; }
    virtual void OnObjectBroken() {}
    /// A slash one step ahead of the holder's eyes, facing them.
    void SpawnSlashAtEye() const;

private:
    bool IsFairGame(const Ref<Character>& target) const;
};

}  // namespace fennick
