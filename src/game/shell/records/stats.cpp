/*
 * Raises, stores and evaluates the player's upgrade levels. TrackOf pairs a stat's level field
 * with its bonus per level, and the other methods go through it, so a new stat needs its case
 * there.
 */
#include "game/shell/records/stats.h"

#include "game/shell/records/player_data_manager.h"

namespace fennick {

namespace {

struct Track {
    int Stats::*level;
    float bonusPerLevel;
};

Track TrackOf(Stats::Type type) {
    switch (type) {
        case Stats::Type::Speed: return {&Stats::speed, Stats::SpeedIncreasePerLevel};
        case Stats::Type::AtkSpeed: return {&Stats::atkSpeed, Stats::AtkSpeedIncreasePerLevel};
        case Stats::Type::HP: return {&Stats::hp, Stats::HPIncreasePerLevel};
        case Stats::Type::Damage: return {&Stats::damage, Stats::DamageIncreasePerLevel};
        case Stats::Type::Armor: return {&Stats::armor, Stats::armorIncreasePerLevel};
    }
    throw Error("type is out of range: {}", type);
}

}  // namespace

void Stats::Upgrade(Type type) {
    // An unknown type throws in TrackOf, before a level is changed or saved.
    ++(this->*TrackOf(type).level);
    Save();
}

// Stores all five levels, not just the raised one.
void Stats::Save() const { PlayerDataManager::Instance->SetStats(*this); }

int Stats::GetStat(Type type) const { return this->*TrackOf(type).level; }

// Speed at level 4 gives 4 * 0.075 = 0.3; level 0 gives no bonus.
float Stats::GetValue(Type type) const { return static_cast<float>(GetStat(type)) * TrackOf(type).bonusPerLevel; }

}  // namespace fennick
