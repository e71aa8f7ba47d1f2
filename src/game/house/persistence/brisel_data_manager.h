#pragma once

#include <string>
#include <string_view>

#include "base/enum.h"

namespace fennick {

// The members' names are part of the save's keys.
NAMED_ENUM(TypeCosmetic, Hat);
NAMED_ENUM(TypeDigUpgrade, Shovel, Inventory, Battery, Jetpack);

/// All that the house remembers between runs. Each operation reads or writes one preference, at once.
namespace BriselDataManager {

// The pet's level.
float GetCurrentExp();
void SetCurrentExp(float exp);
int GetLevel();
void SetLevel(int level);
float GetTotalExp();
void SetTotalExp(float totalExp);

// Tasks. Marking one as done also reports it to analytics.
int GetCurrentTaskIndex();
void SetCurrentTaskIndex(int index);
int GetCurrentTaskEndgameIndex();
void SetCurrentTaskEndgameIndex(int index);
int GetSideQuestsIndex();
void SetSideQuestsIndex(int index);
bool IsTaskDone(std::string_view taskId);
void SetTaskDone(std::string_view taskId);
void SetTaskNotDone(std::string_view taskId);
int GetTaskProgress(std::string_view taskId);
void SetTaskProgress(std::string_view taskId, int progress);

// What the pet owns. The cookies never go below 0.
int GetKey();
void SetKey(int key);
int GetCookie();
void AddCookie(int amount);
bool GetAcquiredVobbi(std::string_view Id);
void SetAcquiredVobbi(std::string_view Id);
bool GetSafeOpen(std::string_view safeId);
void SetSafeOpen(std::string_view safeId);

// The wardrobe.
int GetEquipCosmetic(TypeCosmetic type);
void SetEquipCosmetic(TypeCosmetic type, int index);
bool GetUnlockCosmetic(TypeCosmetic type, int index);
void SetUnlockCosmetic(TypeCosmetic type, int index);
int GetVideoCosmeticCount(TypeCosmetic type, int index);
void SetVideoCosmeticCount(TypeCosmetic type, int index, int number);

// Digging.
float GetBatteryEnergy();
void SetBatteryEnergy(float energy);
int GetLevelDigUpgrade(TypeDigUpgrade type);
void SetLevelDigUpgrade(TypeDigUpgrade type, int level);
bool IsOreCollected(std::string_view id);
void SetOreCollected(std::string_view id);
int GetNumberOfOreCollected();
void SetNumberOfOreCollected(int n);

// What has been shown or given already.
bool IsShowTutMove();
void SetShowTutMove();
bool IsReadStartLetter();
void SetReadStartLetter();
bool IsShowRateGame();
void SetShowRateGame();
bool IsFreeHintGranted();
void SetFreeHintGranted(bool isGranted);

// It is the first time until the setter has been called.
bool IsFirstTime(std::string_view id);
void SetFirstTime(std::string_view id);
bool IsFirstTimePlay();
void SetFirstTimePlay();
bool IsFirstTimeCappingBreakAd();
void SetFirstTimeCappingBreakAd();
bool IsFirstTimeBattery();
void SetFirstTimeBattery();

// Local times, as `DateTime::ToString` writes them; empty until set.
std::string GetTimeRefreshFoodShop(int index);
void SetTimeRefreshFoodShop(int index, std::string_view time);
std::string GetTimeClickerRewarded(std::string_view id);
void SetTimeClickerRewarded(std::string_view id, std::string_view time);
std::string GetTimeDailyFreeHint();
void SetTimeDailyFreeHint(std::string_view time);

// Switches, on at first.
bool GetMusicSetting();
void SetMusicSetting(bool isOn);
bool GetSfxSetting();
void SetSfxSetting(bool isOn);
bool GetVibrationSetting();
void SetVibrationSetting(bool isOn);

}  // namespace BriselDataManager
}  // namespace fennick
