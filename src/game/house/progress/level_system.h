#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace fennick {

class CurrencyFlyAnim;
class D_LevelSystem;
class UiTopLevel;

/// The pet's level and experience.
class LevelSystem : public Component {
public:
    static void Describe(Schema<LevelSystem>& schema);
    static inline Ref<LevelSystem> Instance;

    void Initialize(bool isUnlockAllRoom);
    /// Returns how many levels were gained.
    int AddExp(float amount);
    void IncreaseLevel();
    /// Takes whole levels out of `exp`, and stores what is left.
    static int GetNumberOfLevelUp(float& exp, float expToLevel);
    static int GetExpRequiredToLevelUp() { return 100; }
    int GetDisplayLevel() const { return currentLevel + 1; }
    void UpdateUi();
    void SaveLevel(int level);

    float currentExp = 0;
    /// Counts from 0.
    int currentLevel = 0;
    Ref<UiTopLevel> uiTopLevel;
    Ref<D_LevelSystem> currentLevelData;
    Event<int> OnLevelUp;

private:
    void OnCreate() override { Instance = this; }

    Ref<CurrencyFlyAnim> currencyFlyAnim;
    /// The usual table, then the one for a house with every room open.
    std::vector<Ref<D_LevelSystem>> dataLevel;
};

}  // namespace fennick
