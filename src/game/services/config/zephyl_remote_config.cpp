/*
 * Answers configuration lookups from two separate sources. The `Get` functions read the remote
 * service, and the `Local` ones read a map that is filled from cached JSON or by `OnLoadConfig`.
 * Neither falls back on the other: a missing or unreadable value gives the caller's default.
 * `RemoteConfigServiceInit` comes first, then `FetchData`, whose result is activated in
 * `FetchComplete`.
 */
#include "game/services/config/zephyl_remote_config.h"

#include "base/text.h"
#include "game/services/config/game_service.h"
#include "platform/preferences.h"
#include "platform/services/json_file.h"
#include "platform/services/services.h"

namespace fennick::ZephylRemoteConfig {
namespace {

using Values = RemoteConfigService::Values;

constexpr std::chrono::hours kCacheExpiry{3};

struct State : Tracked {
    bool isInit = false;
    bool InitSuccess = false;
    Values localConfig;
};
PerRun<State> state;

RemoteConfigService& Service() { return Services::Current().remoteConfig; }

// Until the defaults have been accepted, the service is not asked, and each key counts as unknown.
bool IsKnown(std::string_view key) { return state->InitSuccess && Service().HasKey(key); }

void ReadLocalConfig() {
    const std::string cached = Preferences::GetText("CONFIG_CACHED");
    if (cached.empty()) return;
    try {
        // The map is assigned only after both parsing and conversion succeed, so a malformed cache
        // leaves it as it was.
        state->localConfig = Json::parse(cached).get<Values>();
    } catch (const Json::exception& error) {
        Log::Error("{}", ForLog(error.what()));
    }
}

void ActivateFetched(DateTime fetchTime) {
    Service().Activate(*state, [fetchTime] {
        DebugLog(fmt::format("Remote data loaded and ready (last fetch time {0}).", fetchTime.ToString()));
    });
}

}  // namespace

void RemoteConfigServiceInit() {
    // Sets the flag and tests its old value in one step, so a second call returns even while the
    // first is still waiting for its answer.
    if (std::exchange(state->isInit, true)) return;
    // No defaults are registered, as each lookup brings its own.
    Service().SetDefaults({}, *state, [] {
        DebugLog("RemoteConfig configured and ready!");
        state->InitSuccess = true;
    });
    ReadLocalConfig();
}

void FetchData() {
    DebugLog("Fetching data...");
    Service().Fetch(kCacheExpiry, *state, FetchComplete);
}

void FetchComplete(FetchResult fetchTask) {
    // Raised first and for each outcome, so that waiting code can go on after a failure. It says
    // that the fetch has ended, not that new values are active.
    GameService::GetInstance()->IsLoadRemoteConfigSucces = true;
    switch (fetchTask) {
        case FetchResult::Cancelled: DebugLog("Fetch canceled."); break;
        case FetchResult::Faulted: DebugLog("Fetch encountered an error."); break;
        case FetchResult::Completed: DebugLog("Fetch completed successfully!"); break;
    }

    // The service's own record, not `fetchTask`, decides whether anything is activated.
    const FetchInfo info = Service().GetLastFetch();
    if (info.status == FetchStatus::Success) {
        ActivateFetched(info.fetchTime);
    } else if (info.status == FetchStatus::Pending) {
        DebugLog("Latest Fetch call still pending.");
    } else if (info.failure == FetchFailure::Throttled) {
        DebugLog("Fetch throttled until " + info.throttledUntil.ToString());
    } else if (info.failure == FetchFailure::Error) {
        DebugLog("Fetch failed for unknown reason");
    }
}

std::string GetStringConfig(std::string_view key, std::string_view defaultValue) {
    return IsKnown(key) ? Service().GetText(key) : std::string(defaultValue);
}

bool GetBoolConfig(std::string_view key, bool defaultValue) {
    return IsKnown(key) ? Service().GetBool(key).value_or(defaultValue) : defaultValue;
}

// Goes through the text form, so a value that is not a number gives the default instead of an
// error.
float GetFloatConfig(std::string_view key, float defaultValue) {
    return static_cast<float>(ParseNumber(GetStringConfig(key, "")).value_or(defaultValue));
}

int GetIntConfig(std::string_view key, int defaultValue) {
    return ParseInt(GetStringConfig(key, "")).value_or(defaultValue);
}

std::string LocalStringConfig(std::string_view key, std::string_view defaultValue) {
    const auto entry = state->localConfig.find(key);
    return entry != state->localConfig.end() ? entry->second : std::string(defaultValue);
}

int LocalIntConfig(std::string_view key, int defaultVal) {
    return ParseInt(LocalStringConfig(key, "")).value_or(defaultVal);
}

float LocalFloatConfig(std::string_view key, float defaultVal) {
    return static_cast<float>(ParseNumber(LocalStringConfig(key, "")).value_or(defaultVal));
}

// Stored as a number: 1 is true, and other integers such as 0 or 2 are false. Text that is no
// integer gives the default.
bool LocalBoolConfig(std::string_view key, bool defaultVal) { return LocalIntConfig(key, defaultVal ? 1 : 0) == 1; }

void OnLoadConfig(const std::optional<Values>& Data) {
    if (!Data) return;
    DebugLog(ToJsonText(*Data));
    // Replaces the whole map, so keys absent from the new data are gone.
    state->localConfig = *Data;
}

void DebugLog(std::string_view s) { Log::Info("{}", s); }

}  // namespace fennick::ZephylRemoteConfig
