#pragma once

#include <string>
#include <string_view>

#include "base/per_run.h"

namespace fennick {

class SceneObject;

/// The role game's constant keys, and small routines that belong nowhere else.
namespace Helper {

// Preference keys.
inline constexpr char DataLevel[] = "DataLevel";
inline constexpr char DataMaxLevelReached[] = "DataMaxLevelReached";
inline constexpr char Stats[] = "Stats";
inline constexpr char GOLD[] = "GOLD";
inline constexpr char KEY[] = "KEY";
inline constexpr char CurrentRewardEndGame[] = "CurrentRewardEndGame";
inline constexpr char ProcessReceiveEndGame[] = "ProcessReceiveEndGame";
inline constexpr char SoundSetting[] = "SoundSetting";
inline constexpr char MusicSetting[] = "MusicSetting";

// Prefixes of preference keys. The item type's name follows, and for all but the equipped item its id.
inline constexpr char DataTypeSkin[] = "DataTypeSkin";
inline constexpr char DataEquipSkin[] = "DataEquipSkin";
inline constexpr char DataNumberWatchVideo[] = "DataNumberWatchVideo";

// Where gold or keys came from, or went.
inline constexpr char video_reward_end_game[] = "video_reward_end_game";
inline constexpr char video_reward_chest_key[] = "video_reward_chest_key";
/// To be formatted with the upgrade's type.
inline constexpr char video_reward_upgrade[] = "video_reward_upgrade_{0}";

/// Whether the next return from a pause may show an app-open ad.
inline PerRun<bool> IsShowAOA;

/// "05:07", or with `isSpaceSpecial` "05M 07S".
std::string FormatTime(int minute, int second, bool isSpaceSpecial = false);
/// "05:07", or with `isSpaceSpecial` "05H 07M".
std::string FormatTimeIgnorSecond(int hour, int minute, bool isSpaceSpecial = false);

int GetRandomGoldReward();

/// Whether today is a later day than the stored time's. An empty or unreadable text counts as long ago.
bool CheckNewDay(std::string_view stringTimeCheck, bool isUnbiasedTime = false);

void SetLayerRecursively(SceneObject& object, int layer);

}  // namespace Helper
}  // namespace fennick
