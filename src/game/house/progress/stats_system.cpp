/*
 * Stores a level and an experience value for each stat in the preferences, under keys built from
 * the stat's name. AddStatExp is the way in: it reads the stored experience, adds to it, saves the
 * remainder, then raises the level one step at a time. Nothing is cached, so the getters read the
 * preferences on each call.
 */
#include "game/house/progress/stats_system.h"

#include "engine/render/texture.h"
#include "engine/scene/asset_name.h"
#include "engine/scene/schema.h"
#include "platform/preferences.h"

namespace fennick {

namespace {

// This text is part of both saved keys: a stat named Jump has its level under "STAT_LEVEL_Jump
// (D_TypeStat)". Renaming a stat therefore loses touch with its saved progress.
std::string TextOf(const D_TypeStat& stat) { return fmt::format("{} (D_TypeStat)", NameOf(stat)); }
std::string LevelKey(const D_TypeStat& stat) { return fmt::format("STAT_LEVEL_{}", TextOf(stat)); }
std::string ExpKey(const D_TypeStat& stat) { return fmt::format("STAT_EXP_{}", TextOf(stat)); }

}  // namespace

CONTENT_TYPE(D_TypeStat);

void D_TypeStat::Describe(Schema<D_TypeStat>& schema) {
    schema.Required("statName", &D_TypeStat::statName);
    schema.Field("iconStat", &D_TypeStat::iconStat);
    schema.Field("expToLvlUp", &D_TypeStat::expToLvlUp);
    schema.AfterLoad([](const D_TypeStat& stat) {
        // Levels are counted by repeated subtraction of this value, which would never finish at
        // zero or below.
        if (stat.expToLvlUp <= 0) throw Error("expToLvlUp must be above 0");
    });
}

CONTENT_TYPE(StatsSystem);

void StatsSystem::Describe(Schema<StatsSystem>& schema) {
    schema.Field("arrPlayerStats", &StatsSystem::arrPlayerStats);
}

void StatsSystem::AddStatExp(const Ref<D_TypeStat>& typeStat, float amount) {
    if (std::ranges::count(arrPlayerStats, typeStat) == 0) return Log::Info("---PLAYER DOES NOT HAVE THIS STAT!!!---");
    float exp = GetStatExp(typeStat) + amount;
    // The count is taken once, and the remainder is saved before any level rises: 90 plus 120 at
    // 100 a level gives 2 levels and stores 10.
    for (int left = GetNumberOfLevelUp(typeStat, exp, typeStat->expToLvlUp); left > 0; --left) {
        IncreaseStatLevel(typeStat);
        // Raised once per level, after the new level is stored, so a listener can read it back.
        OnStatLevelUp.Raise(typeStat);
    }
}

int StatsSystem::GetStatLevel(const Ref<D_TypeStat>& typeStat) { return Preferences::GetInt(LevelKey(*typeStat)); }

void StatsSystem::IncreaseStatLevel(const Ref<D_TypeStat>& typeStat) {
    Preferences::SetInt(LevelKey(*typeStat), GetStatLevel(typeStat) + 1);
}

int StatsSystem::GetNumberOfLevelUp(const Ref<D_TypeStat>& typeStat, float& exp, float expToLevel) {
    int count = 0;
    for (; exp >= expToLevel; ++count) exp -= expToLevel;
    SetStatExp(typeStat, exp);
    return count;
}

float StatsSystem::GetStatExp(const Ref<D_TypeStat>& typeStat) { return Preferences::GetFloat(ExpKey(*typeStat)); }

void StatsSystem::SetStatExp(const Ref<D_TypeStat>& typeStat, float amount) {
    Preferences::SetFloat(ExpKey(*typeStat), amount);
}

}  // namespace fennick
