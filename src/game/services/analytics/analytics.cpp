/*
 * Turns gameplay moments into named analytics events. Everything passes through a check of
 * `GameService`'s readiness flag, and nothing is queued. One-time events also keep a flag in the
 * preferences, which outlasts the session.
 */
#include "game/services/analytics/analytics.h"

#include "game/services/config/game_service.h"
#include "platform/preferences.h"
#include "platform/services/analytics_service.h"
#include "platform/services/services.h"

namespace fennick::Analytics {
namespace {

// Shared by the key and rainbow events. It is saved on the device, so renaming it would let the
// "first" events be sent again.
constexpr char kFirstCollectedFlag[] = "collect_key_the_first";

bool IsReady() { return GameService::GetInstance()->AnalyticsInitialized; }

void Send(const std::string& name, const EventParameters& parameters = {}) {
    if (IsReady()) Services::Current().analytics.LogEvent(name, parameters);
}

/// The flag is set only by a send, so an event that was lost is tried again.
void SendOnce(const std::string& name, std::string_view flag) {
    // Readiness is checked here as well as in `Send`, because `Send` drops an event silently and
    // the flag would then be set for nothing.
    if (!IsReady() || Preferences::GetInt(flag) != 0) return;
    Send(name);
    Preferences::SetInt(flag, 1);
}

// True once a "first" event has been sent, which is later than the pickup itself if analytics was
// not ready then.
bool WasFirstCollected() { return Preferences::GetInt(kFirstCollectedFlag) == 1; }

}  // namespace

void SetUserProperty(const std::string& key, const std::string& value) {
    if (IsReady()) Services::Current().analytics.SetUserProperty(key, value);
}

void LogEventByName(const std::string& name) { Send(name); }

void LogEventWatchVideo(const std::string& name) { Send("event_watch_video", {{"watch_video", name}}); }

void LogLevelUser(int lvl) {
    Log::Info("Level up ----- {}", lvl);
    Send("User_Level_", {{"user_level", std::to_string(lvl)}});
}

void LogTaskCompleted(const std::string& id) {
    Log::Info("Task completed ----- {}", id);
    Send("task_complete_", {{"task_complete", id}});
}

void LogTapToPlay() { Send("tap_to_play"); }

// The level is padded to three digits: 7 gives `level_win_007`, and 1234 stays `level_win_1234`.
void LogEndGameWin(int lvl) { Send(fmt::format("level_win_{:03}", lvl)); }

void LogEndGameLose(int lvl) { Send(fmt::format("level_lose_{:03}", lvl)); }

void LogCollectCoinLevel1(int value) { Send("collect_coin_lvl_1", {{"coin", value}}); }

void LogTimeWinLevel1(int value) { Send("time_win_level_1", {{"time", value}}); }

void LogTimeLoseLevel1(int value) { Send("time_lose_level_1", {{"time", value}}); }

// The same text is event name and saved flag, so changing it affects both.
void LogFirstLogJoystick() { SendOnce("first_use_joystik", "first_use_joystik"); }

// The level is in the event name but not in the flag: after `collect_key_first_lvl_3` is sent, a
// key on level 5 sends nothing here.
void LogLevelCollectKeyTheFirst(int lvl) {
    SendOnce(fmt::format("collect_key_first_lvl_{}", lvl), kFirstCollectedFlag);
}

void LogLevelCollectKeyTheSecond(int lvl) {
    if (WasFirstCollected()) SendOnce(fmt::format("collect_key_second_lvl_{}", lvl), "collect_key_the_second");
}

void LogLevelCollectRainBowTheFirst(int lvl) {
    SendOnce(fmt::format("collect_rain_bow_first_lvl_{}", lvl), kFirstCollectedFlag);
}

// Has a flag of its own, so it and the second key event can both be sent after one shared first.
void LogLevelCollectRainBowTheSecond(int lvl) {
    if (!WasFirstCollected()) return;
    SendOnce(fmt::format("collect_rain_bow_second_lvl_{}", lvl), "collect_rain_bow_the_second");
}

}  // namespace fennick::Analytics
