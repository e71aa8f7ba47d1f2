#pragma once

#include <string>
#include <vector>

#include "engine/scene/assets.h"
#include "engine/scene/component.h"

namespace fennick {

class Texture;

/// A skill that the pet can train.
class D_TypeStat : public DataAsset {
public:
    static void Describe(Schema<D_TypeStat>& schema);

    std::string statName;
    Ref<Texture> iconStat;
    float expToLvlUp = 100;
};

/// The stored level and experience of each of the pet's skills.
class StatsSystem : public Component {
public:
    static void Describe(Schema<StatsSystem>& schema);
    static inline Ref<StatsSystem> Instance;

    void AddStatExp(const Ref<D_TypeStat>& typeStat, float amount);
    static int GetStatLevel(const Ref<D_TypeStat>& typeStat);
    static void IncreaseStatLevel(const Ref<D_TypeStat>& typeStat);
    /// Takes whole levels out of `exp`, and stores what is left.
    static int GetNumberOfLevelUp(const Ref<D_TypeStat>& typeStat, float& exp, float expToLevel);
    static float GetStatExp(const Ref<D_TypeStat>& typeStat);
    static void SetStatExp(const Ref<D_TypeStat>& typeStat, float amount);

    Event<Ref<D_TypeStat>> OnStatLevelUp;

private:
    void OnCreate() override { Instance = this; }

    std::vector<Ref<D_TypeStat>> arrPlayerStats;
};

}  // namespace fennick
