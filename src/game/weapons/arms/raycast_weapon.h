#pragma once

#include "engine/scene/sequence.h"
#include "game/weapons/arms/ranged_weapon.h"

namespace fennick {

class GunData;

/// A gun: one ray straight ahead each update, and a shot by itself at whatever enemy or prop it meets while bullets
/// are left. An empty magazine reloads after a second, as the reload button does for every gun in the level.
class RaycastWeapon : public RangedWeapon {
public:
    /// Raises an error unless the holder's role carries a gun.
    explicit RaycastWeapon(const Ref<Character>& character);

    void OnAttackFrame() override;
    void OnUpdate() override;
    bool HasTargetInRange() const override;
    void Draw() override;
    virtual void DestroyBreakableObjects();

    /// Spends a bullet and starts the holder's attack; an empty magazine starts a reload.
    void Fire();
    void ReloadMagazine(float bonus);
    /// Waits a second, then refills the magazine.
    Sequence DelayReloadMagazine(float bonus);
    void KillAllInRange();
    void Execute(const Ref<Character>& victim);
    float GetDamage(const Character& victim) const;
    /// The role's damage, without the level's share or the holder's multiplier.
    void SetOriginalDamageBareme();
    void ShootEmpty();
    void DestroyJumpscares();
    bool CheckJumpscare(const Ref<SceneObject>& obj) const;
    void AddJumpscare(const Ref<SceneObject>& obj, Vec3 hitPosition);

    const GunData& GetGunData() const { return *gunData; }
    float GetGunDamage() const { return gunDamage; }

    int CurrentBulletCount = 0;
    int MaxBulletCount = 0;
    /// Where the last ray met something; at infinity when it met nothing.
    Vec3 hitPoint{kInfinity};
    PropHits Jumpscares;

protected:
    void Init() override;
    Vec2 GetReach() const override;
    int GetOtherSideLayer() const override;
    bool IsTargetFor(const Ref<Character>& target) const override;
    bool IsPreyForAI(const Ref<Character>& other) const override;
    bool ResetsPose() const override;
    void HandleOther(const Ref<SceneObject>& obstruct, Vec3 hitPosition) override;
    void ClearCollections() override;

private:
    /// The ray's start and direction: the main camera's for the player, the model's and the eye's for a bot.
    std::pair<Vec3, Vec3> GetRay() const;
    void Recoil() const;

    Ref<GunData> gunData;
    float gunDamage = 0;
};

}  // namespace fennick
