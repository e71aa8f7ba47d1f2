#pragma once

#include <vector>

#include "base/color.h"
#include "base/enum.h"
#include "engine/scene/assets.h"

namespace fennick {

class DiePoser;
class WeaponUser;

/// A set of attack animations; its number is the animator's "Skill" parameter.
NAMED_ENUM(Skill, NotSet, Sword, Riffle, Zombie, Bat, Shotgun, Handgun);

/// The tuning of one role. The subclasses in armed_role_data.h add that of its weapon.
class RoleData : public DataAsset {
public:
    static void Describe(Schema<RoleData>& schema);

    /// The least time between two attacks, in seconds.
    virtual float GetCoolDownInterval() const { return 0; }
    /// Deals an index into `weaponUsers`, repeating none until all have come. The role's characters share the deck.
    int GetIdWeaponRandom();

    std::vector<Skill> skill;
    /// The weapon models that the role can hold.
    std::vector<Ref<WeaponUser>> weaponUsers;
    /// Left where this role's victims die.
    Ref<DiePoser> diePoser;
    Color color = kClear;
    float speed = 0;
    /// Degrees a second.
    float turningSpeed = 0;
    float maxHP = 0;
    /// The share of its speed that a bot gains when it chases or flees.
    float ultiSpeed = 0;
    float hearingRadius = 0;

private:
    std::vector<int> listIdWeaponRandom;
};

/// A role without a weapon.
class EmptyData : public RoleData {};

}  // namespace fennick
