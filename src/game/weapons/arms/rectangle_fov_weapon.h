#pragma once

#include "game/weapons/arms/ranged_weapon.h"

namespace fennick {

class RectangleFOVData;

/// A bow whose reach is a strip ahead of its holder, rounded at the far end. Holding the screen shoots; every
/// monster in the strip takes 7, and a monster's bow hurts nobody but still breaks props, which may drop the key.
class RectangleFOVWeapon : public RangedWeapon {
public:
    static constexpr float SemiCircleAngle = 180;
    static constexpr float TrianglesAngle = 180.0f / 7;
    static constexpr float kDamage = 7;

    /// Raises an error unless the holder's role has a strip.
    explicit RectangleFOVWeapon(const Ref<Character>& character, bool isDetectionOn = false);

    void OnAttackFrame() override;
    void OnUpdate() override;
    void Draw() override;
    /// The strip's width and depth for this holder.
    Vec2 Size() const;
    /// One ray of the sweep, between points in the view's own space. Returns where it stopped, in that space.
    Vec3 Raycast(Vec3 bottom, Vec3 top);
    void ShootEmpty();
    void KillAllInRange();
    void Execute(const Ref<Character>& victim);
    void DestroyBreakableObjects();

protected:
    void Init() override;
    Vec2 GetReach() const override;
    bool IsTargetFor(const Ref<Character>& target) const override;
    bool BreaksAnyProp() const override { return true; }
    bool ResetsPose() const override { return false; }

private:
    Ref<RectangleFOVData> dataRole;
};

}  // namespace fennick
