#pragma once

namespace fennick {

class AdMediationService;
class AnalyticsService;
class AttributionService;
class ConsentService;
class CrashLogService;
class InGameAdsService;
class InstalledAppsService;
class MobileAdsService;
class ReachabilityService;
class RemoteConfigService;
class ReviewService;
struct ServiceSettings;

/// The phone's outside services, as game code sees them: `Services::Current().ads.Load(...)`.
/// Every answer and event arrives on a later frame, on the main thread, and only while its owner lives.
struct Services {
    static const Services& Current();

    const ServiceSettings& settings;
    ReachabilityService& reachability;
    ConsentService& consent;
    MobileAdsService& mobileAds;
    AdMediationService& ads;
    InGameAdsService& inGameAds;
    RemoteConfigService& remoteConfig;
    AnalyticsService& analytics;
    AttributionService& attribution;
    CrashLogService& crashLog;
    ReviewService& review;
    InstalledAppsService& installedApps;
};

}  // namespace fennick
