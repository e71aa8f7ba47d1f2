/*
 * Keeps the pet's level and experience, and writes both to the save as they change. AddExp turns
 * experience into levels, and each level goes out through OnLevelUp, where SaveLevel is one of the
 * listeners. Initialize must run first, since it loads the saved values and subscribes SaveLevel.
 */
#include "game/house/progress/level_system.h"

#include "engine/scene/schema.h"
#include "game/house/economy/currency_fly_anim.h"
#include "game/house/persistence/brisel_data_manager.h"
#include "game/house/progress/d_level_system.h"
#include "game/house/root/rudozo_vidur.h"
#include "game/house/screens/ui_top_level.h"
#include "game/household/rooms/family_controller.h"
#include "game/household/rooms/room_manager.h"
#include "game/services/analytics/analytics.h"

namespace fennick {

CONTENT_TYPE(LevelSystem);

void LevelSystem::Describe(Schema<LevelSystem>& schema) {
    schema.Required("currencyFlyAnim", &LevelSystem::currencyFlyAnim);
    schema.Required("uiTopLevel", &LevelSystem::uiTopLevel);
    schema.Required("dataLevel", &LevelSystem::dataLevel);
    schema.AfterLoad([](const LevelSystem& system) {
        // Initialize picks index 0 or 1 without a check of its own, so both entries must be there.
        if (system.dataLevel.size() != 2) throw Error("dataLevel needs both level tables");
    });
}

void LevelSystem::Initialize(bool isUnlockAllRoom) {
    currentLevelData = dataLevel[isUnlockAllRoom ? 1 : 0];
    currentLevel = BriselDataManager::GetLevel();
    currentExp = BriselDataManager::GetCurrentExp();
    OnLevelUp.Add(this, &LevelSystem::SaveLevel);
    UpdateUi();
    // AddExp does not redraw the bar itself; the new numbers show when the flying currency raises
    // this event.
    currencyFlyAnim->OnSetResultValue.Add(this, &LevelSystem::UpdateUi);
}

int LevelSystem::AddExp(float amount) {
    currentExp += amount;
    // `currentExp` is passed by reference and comes back reduced: 80 plus 250 is 330, which gives
    // 3 levels and leaves 30.
    const int numberOfLevelUp = GetNumberOfLevelUp(currentExp, static_cast<float>(GetExpRequiredToLevelUp()));
    for (int i = 0; i < numberOfLevelUp; ++i) IncreaseLevel();
    currencyFlyAnim->CurrencyFly(static_cast<int>(amount), uiTopLevel->expFlyPos);
    return numberOfLevelUp;
}

void LevelSystem::IncreaseLevel() {
    // Incremented first, so listeners receive the new level, still counted from 0.
    OnLevelUp.Raise(++currentLevel);
    RudozoVidur::Instance->roomManager->familyController->StopChase();
}

int LevelSystem::GetNumberOfLevelUp(float& exp, float expToLevel) {
    int count = 0;
    // `expToLevel` must be above 0, or the loop would not end.
    for (; exp >= expToLevel; ++count) exp -= expToLevel;
    BriselDataManager::SetCurrentExp(exp);
    return count;
}

void LevelSystem::UpdateUi() {
    uiTopLevel->Display(fmt::format("LEVEL {}", GetDisplayLevel()), static_cast<int>(currentExp),
                        GetExpRequiredToLevelUp());
}

void LevelSystem::SaveLevel(int level) {
    BriselDataManager::SetLevel(level);
    Analytics::LogLevelUser(level);
}

}  // namespace fennick
