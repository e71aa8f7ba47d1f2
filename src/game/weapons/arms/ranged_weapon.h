#pragma once

#include <array>
#include <set>
#include <utility>
#include <vector>

#include "base/error.h"
#include "game/weapons/arms/weapon.h"

namespace fennick {

class BowWeaponUser;
class SceneObject;

/// What the gun, the bow, the thrower and the spitter share: a look along one or more rays that sorts what it meets
/// into enemies and breakable props, a reach that is a strip ahead of the view, and a model that shoots `arrow`s.
/// They differ in who they may hit, which props they may break, which layer their targets stand on, where the look
/// starts, and whether the model's pose is reset when they are put away.
class RangedWeapon : public Weapon {
public:
    static constexpr int RayCount = 8;
    /// The props met, in the order met, each with where it was met.
    using PropHits = std::vector<std::pair<Ref<SceneObject>, Vec3>>;

    explicit RangedWeapon(const Ref<Character>& character) : Weapon(character) {}

    bool CanAttack() const override;
    bool IsInRange(Vec3 position, float size) const override;
    bool HasTargetInRange() const override;
    void Renew() override;
    void CleanUp() override;
    AttackType ShouldAIAttack() const override;

    /// Refills the collections.
    virtual void Draw() = 0;

    const std::vector<Ref<Character>>& Characters() const { return characters; }
    /// Those this weapon has killed. They are not collected again.
    const std::set<Ref<Character>>& TargetedCharacters() const { return targetedCharacters; }
    void ClearTargetedCharacters() { targetedCharacters.clear(); }
    const PropHits& BreakableObjects() const { return breakableObjects; }
    const std::set<Ref<SceneObject>>& ExaminedObjects() const { return examinedObjects; }

    void HandleObstructed(const Ref<SceneObject>& obstruct, Vec3 hitPosition);
    bool CheckCharacter(const Ref<SceneObject>& node) const;
    void AddTarget(const Ref<SceneObject>& node);
    bool CheckBreakableObject(const Ref<SceneObject>& obj) const;
    void AddBreakableObject(const Ref<SceneObject>& obj, Vec3 hitPosition) {
        breakableObjects.emplace_back(obj, hitPosition);
    }

protected:
    /// Reads the role's record and sets the weapon up. `CleanUp` has run.
    virtual void Init() = 0;
    /// Half the reach's width, and its depth.
    virtual Vec2 GetReach() const = 0;
    /// The layer of the other side's characters, beside the holder's own.
    virtual int GetOtherSideLayer() const;
    /// Whether a collected character may be a target, over the tests that every ranged weapon makes.
    virtual bool IsTargetFor(const Ref<Character>& target) const = 0;
    /// Whether a bot holder would attack this character.
    virtual bool IsPreyForAI(const Ref<Character>& other) const;
    /// Whether a "Breakable" prop is fair for a bot when it is not on the default layer.
    virtual bool BreaksAnyProp() const { return false; }
    /// Whether `CleanUp` puts the model back into its hand pose.
    virtual bool ResetsPose() const { return true; }
    /// What is met that is neither a target nor a prop.
    virtual void HandleOther(const Ref<SceneObject>& /*obstruct*/, Vec3 /*hitPosition*/) {}
    virtual void ClearCollections();

    /// The holder's model. Raises an error when it is not a shooter's.
    BowWeaponUser& GetModel() const;
    /// A pooled copy of the model's `arrow`, where the template stands, lifted by `raise`, with its trail restarted.
    Ref<SceneObject> SpawnBullet(Vec3 raise = kZero, bool keepRotation = true) const;
    void PlayMuzzle() const;
    /// Destroys the prop and puts a break effect and the breaking sound where it stood.
    static void BreakProp(const Ref<SceneObject>& prop);
    /// The first of five parallel rays, from `origin` and a half unit to each side, below and above it, that meets
    /// something is sorted.
    void CastBundle(Vec3 origin, Vec3 direction, float range);
    /// The eye's position and forward direction, or the main camera's for the player.
    std::pair<Vec3, Vec3> GetAim() const;

    /// Point 4 is the view's origin, for the reach test.
    std::array<Vec3, 16> vertices{};
    std::vector<Ref<Character>> characters;
    std::set<Ref<Character>> targetedCharacters;
    PropHits breakableObjects;
    std::set<Ref<SceneObject>> examinedObjects;
};

}  // namespace fennick
