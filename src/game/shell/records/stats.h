#pragma once

#include "base/enum.h"

namespace fennick {

/// The player's five upgrade levels, and the bonus that each gives.
struct Stats {
    NESTED_NAMED_ENUM(Type, Speed, AtkSpeed, HP, Damage, Armor);

    static constexpr float SpeedIncreasePerLevel = 0.075f;
    static constexpr float AtkSpeedIncreasePerLevel = 0.0025f;
    static constexpr float DamageIncreasePerLevel = 0.06f;
    static constexpr float HPIncreasePerLevel = 1;
    static constexpr float armorIncreasePerLevel = 0.03f;

    /// Raises that level by one and saves. The caller charges the gold.
    void Upgrade(Type type);
    void Save() const;
    /// The level.
    int GetStat(Type type) const;
    /// The bonus.
    float GetValue(Type type) const;

    int speed = 0;
    int atkSpeed = 0;
    int damage = 0;
    int hp = 0;
    int armor = 0;
};

}  // namespace fennick
