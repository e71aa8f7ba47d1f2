/*
 * Checks that the analytics service can run on this device, then starts it together with remote
 * configuration. The check answers through a callback that only records its result in
 * `analyticsReady`. A sequence waits for that result and does the actual start.
 */
#include "game/services/config/game_service.h"

#include "engine/scene/schema.h"
#include "game/services/analytics/analytics.h"
#include "game/services/config/zephyl_config.h"
#include "game/services/config/zephyl_remote_config.h"
#include "platform/services/analytics_service.h"
#include "platform/services/services.h"

namespace fennick {
namespace {

constexpr std::chrono::minutes kSessionTimeout{30};

/// From 1 to 366.
int DayOfYear(DateTime time) {
    const DateTime newYear = DateTime::FromDate(static_cast<int>(time.GetCalendarDay().year()), 1, 1);
    // Midnight on 1 January gives 0 whole days and so 1; any time on 1 February gives 31 and so
    // 32.
    return static_cast<int>(std::chrono::floor<std::chrono::days>(time - newYear).count()) + 1;
}

}  // namespace

CONTENT_TYPE(GameService);

void GameService::OnAwake() {
    // An offline start leaves the splash's scene before anything has asked for the instance.
    if (!isDestroy) Object().KeepAcrossLoads();
}

void GameService::OnFirstFrame() {
    if (!isDestroy) InitData();
}

void GameService::InitData() {
    try {
        Services::Current().analytics.CheckDependencies(this, [this](DependencyStatus status) {
            const bool available = status == DependencyStatus::Available;
            analyticsReady = available ? VerifyAnalytics::Done : VerifyAnalytics::Error;
            if (!available) Log::Error("The analytics service's dependency check failed");
        });
    } catch (const std::exception& error) {
        // Without a final state here, the sequence started below would wait forever.
        analyticsReady = VerifyAnalytics::Error;
        Log::Error("{}", error.what());
    }
    Run(InitAnalytics());
}

Sequence GameService::InitAnalytics() {
    // Polls a stored state, so it makes no difference whether the check answers before or after
    // the wait begins.
    co_await Until([this] { return analyticsReady != VerifyAnalytics::Verifying; });
    if (analyticsReady == VerifyAnalytics::Done) InitializeAnalytics();
}

void GameService::InitializeAnalytics() {
    AnalyticsService& analytics = Services::Current().analytics;
    try {
        // Must come before the user properties below, which `Analytics` drops while this is false.
        AnalyticsInitialized = true;
        ZephylRemoteConfig::RemoteConfigServiceInit();
        ZephylRemoteConfig::FetchData();
        analytics.SetCollectionEnabled(true);
        Analytics::SetUserProperty("last_login", std::to_string(DayOfYear(Time::GetNow())));
        Analytics::SetUserProperty("app_version", std::to_string(ZephylConfig::kVersionCode));
        analytics.SetSessionTimeout(kSessionTimeout);
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        // Takes back the early flag, so later events are dropped, and marks the fetch as over for
        // whoever waits on it.
        AnalyticsInitialized = false;
        IsLoadRemoteConfigSucces = true;
    }
}

}  // namespace fennick
