#pragma once

#include <memory>

#include "base/enum.h"
#include "base/math.h"
#include "base/ref.h"

namespace fennick {

class Character;

/// What a bot's weapon advises it to do.
NAMED_ENUM(AttackType, SHOULD_NOT_ATTACK, ATTACK_CHARACTER, BREAK_OBJECT);

/// What a character attacks with. It lives in the character's weapon slot; what shows in the hand is a `WeaponUser`.
class Weapon : public Tracked {
public:
    /// The weapon of the character's role. Only the adults have one.
    static std::unique_ptr<Weapon> GetWeapon(const Ref<Character>& character);

    explicit Weapon(const Ref<Character>& character) : character(character) {}

    /// Resolves the attack, at the moment that the attack animation marks.
    virtual void OnAttackFrame();
    /// Decides whether to start an attack.
    virtual void OnUpdate();
    /// Whether the weapon itself is ready.
    virtual bool CanAttack() const = 0;
    /// Whether a target that reaches `size` to either side of `position` is within reach.
    virtual bool IsInRange(Vec3 position, float size) const = 0;
    /// Whether the last look found something to attack.
    virtual bool HasTargetInRange() const = 0;
    /// It has been put into the slot.
    virtual void Renew() = 0;
    /// It is being replaced, or its holder has died, won or lost.
    virtual void CleanUp() = 0;
    virtual AttackType ShouldAIAttack() const = 0;

    /// Tosses a key from `center` on to the floor nearby.
    static void SpawnKey(Vec3 center);

protected:
    const Ref<Character> character;
};

}  // namespace fennick
