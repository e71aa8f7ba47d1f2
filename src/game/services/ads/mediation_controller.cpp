/*
 * Adapts the ad facade to the mediation service: it loads each kind of ad, keeps the next one
 * ready, and reports clicks, impressions and revenue. Init starts the service, and the set-up of
 * each kind waits for its onInitialized event, after which the service's events drive everything.
 * Rewards go back through AdManager's onGetReward, which belongs to whichever request registered
 * last. Two flags link the parts: isBackupInter makes an interstitial pay on closing, and
 * isAdsShowing keeps an app-open ad from following another ad on resume.
 */
#include "game/services/ads/mediation_controller.h"

#include "engine/scene/schema.h"
#include "game/services/ads/ad_manager.h"
#include "game/services/ads/morvane_ad_manager.h"
#include "game/services/analytics/analytics_revenue_ads.h"
#include "game/shell/utilities/helper.h"
#include "platform/services/attribution_service.h"
#include "platform/services/service_settings.h"
#include "platform/services/services.h"

namespace fennick {
namespace {

/// The wait before a load is tried again doubles from 2 s, this many times at most.
constexpr int kMostRetryDoublings = 6;

AdMediationService& Ads() { return Services::Current().ads; }

const std::string& AdUnitIdOf(AdKind kind) {
    const ServiceSettings& settings = Services::Current().settings;
    switch (kind) {
        case AdKind::Interstitial: return settings.interstitialAdUnitId;
        case AdKind::Rewarded: return settings.rewardedAdUnitId;
        case AdKind::RewardedInterstitial: return settings.rewardedInterstitialAdUnitId;
        case AdKind::AppOpen: return settings.appOpenAdUnitId;
        case AdKind::Banner: return settings.bannerAdUnitId;
        case AdKind::MediumRectangle: return settings.mediumRectangleAdUnitId;
    }
    throw Error("there is no ad unit for {}", kind);
}

ImpressionData ImpressionOf(const AdInfo& ad, const char* format) {
    return {Ads().GetCountryCode(), ad.networkName, ad.adUnitId, ad.placement, ad.revenue, format};
}

/// Reports the impression, and counts it towards the revenue thresholds.
void ReportWithThresholds(const ImpressionData& impression) {
    AnalyticsRevenueAds::SendEvent(impression);
    AnalyticsRevenueAds::SendEventAdsInter(impression);
}

void ReportInterstitialRevenue(const AdInfo& ad) { ReportWithThresholds(ImpressionOf(ad, "interstitial")); }

/// These events carry one parameter, whose value is its own name.
void Attribute(const char* event, const char* parameter) {
    Services::Current().attribution.SendEvent(event, {{parameter, parameter}});
}

// Reaches the callback of the latest registration in AdManager, so a request must register before
// its ad is shown.
void PayReward() { AdManager::Instance->onGetReward(1); }

}  // namespace

CONTENT_TYPE(MediationController);

void MediationController::Init() {
    // Added before Initialize, so the event cannot be missed even if the service is ready at once.
    Ads().onInitialized.Add(this, &MediationController::OnServiceInitialized);
    Ads().SetUserId(Services::Current().attribution.GetDeviceId());
    Ads().Initialize();
}

void MediationController::OnServiceInitialized() {
    // The medium rectangle is not set up here; that waits until it is first asked for.
    InitializeAppOpenAds();
    Log::Debug("The ad mediation service is initialised");
    InitializeInterstitialAds();
    InitializeRewardedAds();
    InitializeBannerAds();
    *Helper::IsShowAOA = true;
}

bool MediationController::IsReady(AdKind kind) { return Ads().IsReady(kind); }

void MediationController::Load(AdKind kind) { Ads().Load(kind, AdUnitIdOf(kind)); }

void MediationController::Show(AdKind kind, const std::string& placement) {
    if (!IsReady(kind)) return;
    // Set before the ad opens, so that a resume caused by the ad itself already finds it.
    isAdsShowing = true;
    Ads().Show(kind, placement);
}

// Keeps one ad of this kind ready: it loads one now, another whenever a show ends or fails, and
// tries again after a failed load. It adds listeners, so it must run once per kind, or each event
// would be handled twice.
void MediationController::KeepLoaded(AdKind kind) {
    const auto load = [kind] { Load(kind); };
    // A failed display ends the show as well; otherwise isAdsShowing would stay set and no
    // replacement would be loaded.
    const auto showEnded = [this, kind] {
        Load(kind);
        isAdsShowing = false;
    };

    AdEvents& events = Ads().GetEvents(kind);
    events.onLoaded.Add(this, [this, kind] { retryAttempts[kind] = 0; });
    events.onLoadFailed.Add(this, [this, kind, load] {
        // Failures in a row wait 2, 4, 8, 16, 32 and then 64 seconds. The counter goes on rising
        // after that, but the wait stays at 64 until a successful load resets it.
        const int doublings = std::min(kMostRetryDoublings, ++retryAttempts[kind]);
        CallAfter(this, std::exp2f(static_cast<float>(doublings)), load, TimeBase::Real);
    });
    events.onDisplayFailed.Add(this, showEnded);
    events.onHidden.Add(this, showEnded);
    load();
}

void MediationController::InitializeInterstitialAds() {
    KeepLoaded(AdKind::Interstitial);
    AdEvents& events = Ads().GetEvents(AdKind::Interstitial);
    // Or the next ordinary interstitial would pay this one's reward.
    events.onDisplayFailed.Add(this, [this] { isBackupInter = false; });
    events.onHidden.Add(this, [this] {
        // The flag is cleared before the reward is paid, so one backup pays once, and a reward
        // callback that marks a new backup does not have its mark wiped.
        if (std::exchange(isBackupInter, false)) PayReward();
    });
    events.onHidden.Add(this, MorvaneAdManager::ResetCappingTimeAds);
    events.onClicked.Add(this, [this] {
        // A click also resets the back-off, so the next failed load waits 2 seconds again.
        retryAttempts[AdKind::Interstitial] = 0;
        Attribute("event_interstitial_ad_clicked", "interstitial_ad_clicked");
    });
    events.onDisplayed.Add(this,
                           [] { Attribute("event_interstitial_ad_impression", "event_interstitial_ad_impression"); });
    events.onRevenuePaid.Add(this, ReportInterstitialRevenue);
}

void MediationController::InitializeRewardedAds() {
    KeepLoaded(AdKind::Rewarded);
    AdEvents& events = Ads().GetEvents(AdKind::Rewarded);
    // A rewarded ad pays on the service's own reward event, not on closing as a backup
    // interstitial does.
    events.onRewardReceived.Add(this, PayReward);
    events.onHidden.Add(this, MorvaneAdManager::ResetCappingTimeAds);
    events.onClicked.Add(this, [] { Attribute("event_video_reward_clicked", "clicked_video"); });
    events.onRevenuePaid.Add(this, [](const AdInfo& ad) { ReportWithThresholds(ImpressionOf(ad, "video_reward")); });
}

void MediationController::InitializeRewardedInterstitialAds() {
    KeepLoaded(AdKind::RewardedInterstitial);
    Ads().GetEvents(AdKind::RewardedInterstitial).onRewardReceived.Add(this, PayReward);
}

// Unlike the kinds handled by KeepLoaded, this one has no timed retry after a failed load.
// ShowAdIfReady makes up for it by loading again when it finds nothing ready.
void MediationController::InitializeAppOpenAds() {
    AdEvents& events = Ads().GetEvents(AdKind::AppOpen);
    events.onHidden.Add(this, [] { Load(AdKind::AppOpen); });
    events.onRevenuePaid.Add(this, [](const AdInfo& ad) { AnalyticsRevenueAds::SendEvent(ImpressionOf(ad, "")); });
    Load(AdKind::AppOpen);
}

void MediationController::ShowAdIfReady() {
    if (IsReady(AdKind::AppOpen)) {
        Ads().Show(AdKind::AppOpen, "");
    } else {
        Load(AdKind::AppOpen);
    }
}

void MediationController::OnAppResume() {
    // Either flag holds back the app-open ad for this resume only, since both are reset just
    // below.
    if (!isAdsShowing && *Helper::IsShowAOA) ShowAdIfReady();
    isAdsShowing = false;
    *Helper::IsShowAOA = true;
}

void MediationController::InitializeBannerAds() {
    // The revenue listener is in place before the view exists, so the first impression is counted.
    // Banner revenue is reported but does not go towards the thresholds.
    Ads().GetEvents(AdKind::Banner).onRevenuePaid.Add(this, [](const AdInfo& ad) {
        AnalyticsRevenueAds::SendEvent(ImpressionOf(ad, "banner"));
    });
    Ads().CreateView(AdKind::Banner, AdUnitIdOf(AdKind::Banner), AdViewPosition::TopRight);
    ShowBanner();
}

bool MediationController::ShowBanner() {
    Ads().SetViewVisible(AdKind::Banner, true);
    return true;
}

void MediationController::HideBanner() { Ads().SetViewVisible(AdKind::Banner, false); }

void MediationController::ToggleBannerVisibility() {
    isBannerShowing = !isBannerShowing;
    Ads().SetViewVisible(AdKind::Banner, isBannerShowing);
}

void MediationController::InitializeMRecAds() {
    // A second set of listeners would report its revenue twice.
    if (std::exchange(isMRecSetUp, true)) return;
    Ads().CreateView(AdKind::MediumRectangle, AdUnitIdOf(AdKind::MediumRectangle), AdViewPosition::BottomCenter);
    AdEvents& events = Ads().GetEvents(AdKind::MediumRectangle);
    events.onLoaded.Add(this, [this] { isMRecLoaded = true; });
    // After a failed load, a request to show the rectangle is treated as not loaded and leaves the
    // banner in place.
    events.onLoadFailed.Add(this, [this] { isMRecLoaded = false; });
    events.onRevenuePaid.Add(this, ReportInterstitialRevenue);
}

// Hiding clears isMrecShowing. Showing sets it and hides the banner only if the rectangle has
// loaded; until then the call just makes sure the view is set up, and repeating it adds no
// listeners.
void MediationController::ShowMRecVisibility(bool isActive) {
    Ads().SetViewVisible(AdKind::MediumRectangle, isActive);
    if (!isActive) {
        isMrecShowing = false;
    } else if (isMRecLoaded) {
        isMrecShowing = true;
        // Goes through the facade, which ignores the number and calls HideBanner on its adapter.
        AdManager::Instance->HideBanner(1);
    } else {
        InitializeMRecAds();
    }
}

}  // namespace fennick
