/*
 * Maps the values that the house saves to preference keys, with a plain read or write for each.
 * Fixed keys are constants, while keys that depend on an id, type or index are put together by the
 * builders below them. Yes-or-no values pass through the flag helpers, which store 1 or 0 but
 * differ in how they read other numbers and unwritten keys. Nothing is cached, so the preferences
 * are the only state. Two setters do more than write: SetTaskDone also reports to analytics, and
 * AddCookie works from the stored amount.
 */
#include "game/house/persistence/brisel_data_manager.h"

#include <climits>

#include "game/house/persistence/brisel_string_helper.h"
#include "game/services/analytics/analytics.h"
#include "platform/preferences.h"

namespace fennick::BriselDataManager {
namespace {

// The keys are the save's format: a build must read what an earlier one wrote.
constexpr char kCurrentExp[] = "_PLAYER_LEVEL_CURRENT_EXP_";
constexpr char kLevel[] = "_PLAYER_LEVEL_CURRENT_LEVEL";
constexpr char kTotalExp[] = "_PLAYER_LEVEL_TOTAL_EXP_";
constexpr char kTask[] = "CURRENT_TASK";
constexpr char kEndgameTask[] = "CURRENT_TASK_ENDGAME";
constexpr char kSideQuests[] = "CURRENT_SIDE_QUESTS_";
constexpr char kKeys[] = "NUMBER_OF_ACQUIRED_KEYS";
constexpr char kCookies[] = "COOKIE_AMOUNT";
constexpr char kOresCollected[] = "NUMBER_OF_ORES_COLLECTED";
constexpr char kMovementTutorial[] = "SHOW_TUTORIAL_MOVEMENT";
constexpr char kStartLetter[] = "READ_START_LETTER";
constexpr char kRatePopup[] = "SHOW_POP_UP_RATE_GAME";
constexpr char kFreeHint[] = "FREE_HINT_GRANTED";
constexpr char kFirstPlay[] = "FIRST_TIME_PLAY";
constexpr char kFirstBreakAd[] = "FIRST_TIME_CAPPING_BREAK_AD";
constexpr char kFirstBattery[] = "FIRST_TIME_BATTERY";
constexpr char kDailyHintTime[] = "DAILY_FREE_HINT_TIME";
constexpr char kMusic[] = "MUSIC_SETTING";
constexpr char kSfx[] = "SFX_SETTING";
constexpr char kVibration[] = "VIBRATION_SETTING";

// The id enters the key unchanged, so the task `a1` is kept under `TASK_ID_a1`. Renaming an id in
// the game's data leaves its saved state behind under the old key.
std::string TaskDoneKey(std::string_view id) { return fmt::format("TASK_ID_{}", id); }
std::string TaskProgressKey(std::string_view id) { return fmt::format("TASK_PROGRESS_{}", id); }
std::string EquippedKey(TypeCosmetic type) { return fmt::format("CURRENT_EQUIPPED_{}", type); }
// Hat with index 3 gives `Hat_3_UNLOCK`. The index is part of the key, so reordering the cosmetics
// would hand saved unlocks to other items.
std::string UnlockKey(TypeCosmetic type, int index) { return fmt::format("{}_{}_UNLOCK", type, index); }
// Nothing separates type and index: Hat with 3 ends in `Hat3`. A type name that ends in a digit
// would be ambiguous, since Hat1 with 2 and Hat with 12 would share a key.
std::string VideoCountKey(TypeCosmetic type, int index) {
    return fmt::format("NUMBER_WATCH_COSMETIC_{}{}", type, index);
}
std::string VobbiKey(std::string_view id) { return fmt::format("VOBBI_{}_ACQUIRED", id); }
// The ids `PLAY`, `BATTERY` and `CAPPING_BREAK_AD` would yield the keys of the fixed first-time
// flags above and share their state, so other ids must be used here.
std::string FirstTimeKey(std::string_view id) { return fmt::format("FIRST_TIME_{}", id); }
// The prefix comes from BriselStringHelper, so changing that constant changes the save's format
// too.
std::string FoodStallKey(int index) { return fmt::format("{}{}", BriselStringHelper::TIME_REFRESH_FOOD_STALL, index); }
std::string DigUpgradeKey(TypeDigUpgrade type) {
    return fmt::format("{}{}", BriselStringHelper::DIG_UPGRADE_LEVEL, type);
}
std::string OreKey(std::string_view id) { return fmt::format("ORE_{}_COLLECTED", id); }
std::string ClickerKey(std::string_view id) { return fmt::format("G_CLICKER_{}_TIME_GET_REWARD", id); }
std::string SafeKey(std::string_view id) { return fmt::format("SAFE_{}_OPENED", id); }

// Exactly 1 counts as set, whereas IsUntouched takes every number but 0 as touched.
bool IsSet(std::string_view key) { return Preferences::GetInt(key) == 1; }
bool IsUntouched(std::string_view key) { return Preferences::GetInt(key) == 0; }
// The default of 1 makes a switch that was never saved read as on; turning it off has to store an
// explicit 0.
bool IsOn(std::string_view key) { return Preferences::GetInt(key, 1) == 1; }
void SetFlag(std::string_view key, bool on = true) { Preferences::SetInt(key, on ? 1 : 0); }

}  // namespace

float GetCurrentExp() { return Preferences::GetFloat(kCurrentExp); }
// Level, current and total experience are separate preferences. Setting one leaves the others as
// they are, so the caller keeps them in step.
void SetCurrentExp(float exp) { Preferences::SetFloat(kCurrentExp, exp); }
int GetLevel() { return Preferences::GetInt(kLevel); }
void SetLevel(int level) { Preferences::SetInt(kLevel, level); }
float GetTotalExp() { return Preferences::GetFloat(kTotalExp); }
void SetTotalExp(float totalExp) { Preferences::SetFloat(kTotalExp, totalExp); }

int GetCurrentTaskIndex() { return Preferences::GetInt(kTask); }
void SetCurrentTaskIndex(int index) { Preferences::SetInt(kTask, index); }
int GetCurrentTaskEndgameIndex() { return Preferences::GetInt(kEndgameTask); }
void SetCurrentTaskEndgameIndex(int index) { Preferences::SetInt(kEndgameTask, index); }
int GetSideQuestsIndex() { return Preferences::GetInt(kSideQuests); }
void SetSideQuestsIndex(int index) { Preferences::SetInt(kSideQuests, index); }
bool IsTaskDone(std::string_view taskId) { return IsSet(TaskDoneKey(taskId)); }
// A repeated call logs the completion again, so a caller that wants a single report checks
// IsTaskDone first.
void SetTaskDone(std::string_view taskId) {
    SetFlag(TaskDoneKey(taskId));
    Analytics::LogTaskCompleted(std::string(taskId));
}
// Clears just the done flag. The progress sits under its own key and has to be reset separately.
void SetTaskNotDone(std::string_view taskId) { SetFlag(TaskDoneKey(taskId), false); }
int GetTaskProgress(std::string_view taskId) { return Preferences::GetInt(TaskProgressKey(taskId)); }
void SetTaskProgress(std::string_view taskId, int progress) { Preferences::SetInt(TaskProgressKey(taskId), progress); }

int GetKey() { return Preferences::GetInt(kKeys); }
void SetKey(int key) { Preferences::SetInt(kKeys, key); }
int GetCookie() { return Preferences::GetInt(kCookies); }
// A negative amount spends. With 3 cookies, adding -5 leaves 0 and reports no shortfall, so a
// caller must compare the price with GetCookie first.
void AddCookie(int amount) {
    // The sum is taken in 64 bits because near INT_MAX an int would overflow before the clamp
    // could act: INT_MAX - 5 plus 10 ends as INT_MAX.
    const std::int64_t total = std::int64_t{GetCookie()} + amount;
    Preferences::SetInt(kCookies, static_cast<int>(std::clamp<std::int64_t>(total, 0, INT_MAX)));
}
bool GetAcquiredVobbi(std::string_view Id) { return IsSet(VobbiKey(Id)); }
void SetAcquiredVobbi(std::string_view Id) { SetFlag(VobbiKey(Id)); }
bool GetSafeOpen(std::string_view safeId) { return IsSet(SafeKey(safeId)); }
void SetSafeOpen(std::string_view safeId) { SetFlag(SafeKey(safeId)); }

int GetEquipCosmetic(TypeCosmetic type) { return Preferences::GetInt(EquippedKey(type)); }
// Stores the index without looking at the unlock flag, so the caller decides whether the item may
// be worn.
void SetEquipCosmetic(TypeCosmetic type, int index) { Preferences::SetInt(EquippedKey(type), index); }
bool GetUnlockCosmetic(TypeCosmetic type, int index) { return IsSet(UnlockKey(type, index)); }
void SetUnlockCosmetic(TypeCosmetic type, int index) { SetFlag(UnlockKey(type, index)); }
int GetVideoCosmeticCount(TypeCosmetic type, int index) { return Preferences::GetInt(VideoCountKey(type, index)); }
// Replaces the count instead of adding to it; to count one more video, read the old number and
// pass it plus one.
void SetVideoCosmeticCount(TypeCosmetic type, int index, int number) {
    Preferences::SetInt(VideoCountKey(type, index), number);
}

float GetBatteryEnergy() { return Preferences::GetFloat(BriselStringHelper::CURRENT_BATTERY_ENERGY); }
void SetBatteryEnergy(float energy) { Preferences::SetFloat(BriselStringHelper::CURRENT_BATTERY_ENERGY, energy); }
int GetLevelDigUpgrade(TypeDigUpgrade type) { return Preferences::GetInt(DigUpgradeKey(type)); }
void SetLevelDigUpgrade(TypeDigUpgrade type, int level) { Preferences::SetInt(DigUpgradeKey(type), level); }
bool IsOreCollected(std::string_view id) { return IsSet(OreKey(id)); }
void SetOreCollected(std::string_view id) { SetFlag(OreKey(id)); }
int GetNumberOfOreCollected() { return Preferences::GetInt(kOresCollected); }
// The total is kept apart from the flags of the single ores. SetOreCollected does not raise it, so
// both have to be written for a new ore.
void SetNumberOfOreCollected(int n) { Preferences::SetInt(kOresCollected, n); }

bool IsShowTutMove() { return IsSet(kMovementTutorial); }
void SetShowTutMove() { SetFlag(kMovementTutorial); }
bool IsReadStartLetter() { return IsSet(kStartLetter); }
void SetReadStartLetter() { SetFlag(kStartLetter); }
bool IsShowRateGame() { return IsSet(kRatePopup); }
void SetShowRateGame() { SetFlag(kRatePopup); }
bool IsFreeHintGranted() { return IsSet(kFreeHint); }
// Unlike the one-way flags above, this one can be taken back by passing false.
void SetFreeHintGranted(bool isGranted) { SetFlag(kFreeHint, isGranted); }

bool IsFirstTime(std::string_view id) { return IsUntouched(FirstTimeKey(id)); }
// The stored meaning is reversed: writing 1 ends the first time, and IsFirstTime is false from
// then on.
void SetFirstTime(std::string_view id) { SetFlag(FirstTimeKey(id)); }
bool IsFirstTimePlay() { return IsUntouched(kFirstPlay); }
void SetFirstTimePlay() { SetFlag(kFirstPlay); }
bool IsFirstTimeCappingBreakAd() { return IsUntouched(kFirstBreakAd); }
void SetFirstTimeCappingBreakAd() { SetFlag(kFirstBreakAd); }
bool IsFirstTimeBattery() { return IsUntouched(kFirstBattery); }
void SetFirstTimeBattery() { SetFlag(kFirstBattery); }

std::string GetTimeRefreshFoodShop(int index) { return Preferences::GetText(FoodStallKey(index)); }
// The text is stored as given, without parsing, so the caller must pass a form that the later
// reader understands.
void SetTimeRefreshFoodShop(int index, std::string_view time) { Preferences::SetText(FoodStallKey(index), time); }
std::string GetTimeClickerRewarded(std::string_view id) { return Preferences::GetText(ClickerKey(id)); }
void SetTimeClickerRewarded(std::string_view id, std::string_view time) { Preferences::SetText(ClickerKey(id), time); }
std::string GetTimeDailyFreeHint() { return Preferences::GetText(kDailyHintTime); }
void SetTimeDailyFreeHint(std::string_view time) { Preferences::SetText(kDailyHintTime, time); }

bool GetMusicSetting() { return IsOn(kMusic); }
void SetMusicSetting(bool isOn) { SetFlag(kMusic, isOn); }
bool GetSfxSetting() { return IsOn(kSfx); }
void SetSfxSetting(bool isOn) { SetFlag(kSfx, isOn); }
bool GetVibrationSetting() { return IsOn(kVibration); }
void SetVibrationSetting(bool isOn) { SetFlag(kVibration, isOn); }

}  // namespace fennick::BriselDataManager
