#pragma once

#include "platform/services/local/local_ad_mediation.h"
#include "platform/services/local/local_analytics.h"
#include "platform/services/local/local_attribution.h"
#include "platform/services/local/local_consent.h"
#include "platform/services/local/local_crash_log.h"
#include "platform/services/local/local_device_state.h"
#include "platform/services/local/local_in_game_ads.h"
#include "platform/services/local/local_remote_config.h"
#include "platform/services/local/local_review.h"
#include "platform/services/service_settings.h"
#include "platform/services/services.h"

namespace fennick {

/// The local stand-ins behind `Services`; none of them uses a network. Tests set their outcomes here, and presenters
/// find what to show. Game code never includes this.
struct StandIns {
    explicit StandIns(Platform& platform);

    static StandIns& Current();

    ServiceSettings settings;
    LocalReachability reachability;
    LocalConsent consent;
    LocalMobileAds mobileAds;
    LocalAdMediation ads;
    LocalInGameAds inGameAds;
    LocalRemoteConfig remoteConfig;
    LocalAnalytics analytics;
    LocalAttribution attribution;
    LocalCrashLog crashLog;
    LocalReview review;
    LocalInstalledApps installedApps;

    const Services services{settings,     reachability, consent,     mobileAds, ads,    inGameAds,
                            remoteConfig, analytics,    attribution, crashLog,  review, installedApps};
};

}  // namespace fennick
