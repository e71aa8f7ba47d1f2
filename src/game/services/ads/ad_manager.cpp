/*
 * Routes the game's ad requests to the mediation adapter on its first child and passes the outcome
 * back through stored callbacks. A request registers its callbacks, checks that an ad is loaded,
 * and then shows it; the adapter later calls onGetReward when a reward is due. There is one set of
 * callbacks, shared by all kinds of ad, so the latest registration is the one that gets called.
 * Init must run before any request, because it finds the adapter.
 */
#include "game/services/ads/ad_manager.h"

#include "engine/scene/schema.h"
#include "game/services/ads/sdk_manager.h"
#include "game/services/analytics/analytics.h"
#include "game/shell/utilities/debug_custom.h"
#include "platform/services/reachability_service.h"
#include "platform/services/services.h"

namespace fennick {

using AdEnums::ShowType;

CONTENT_TYPE(AdManager);

void AdManager::OnCreate() {
    // A second copy, as when its scene is loaded again, removes itself before registering, so the
    // first one stays in charge.
    if (Instance) return Object().Destroy();
    SdkManager::GetInstance().RegisterService(ServiceType::ADVERTISEMENT, this);
    Instance = this;
    Object().KeepAcrossLoads();
}

void AdManager::OnDestroy() { SdkManager::GetInstance().UnregisterService(ServiceType::ADVERTISEMENT, this); }

void AdManager::Init() {
    Mediation = Object().GetChild(0).Find<IMediationManager>();
    Mediation->Init();
}

bool AdManager::IsReady() {
    if (Mediation->IsLoadRewardedAd()) return true;
    Mediation->LoadInterstitial();
    return false;
}

// Replaces all four callbacks at once; one passed empty clears the one set by an earlier request.
void AdManager::RegisterInterstitialListener(Callback opened, Callback closed, Callback leavingApplication,
                                             CallbackWith<int> getReward) {
    onOpening = std::move(opened);
    onClosed = std::move(closed);
    onLeavingApplication = std::move(leavingApplication);
    onGetReward = std::move(getReward);
}

bool AdManager::IsInterstitialLoaded(ShowType adsId) {
    switch (adsId) {
        // With no ad to wait for, the request counts as closed at once. ShowInterstitial then
        // shows nothing and still returns true.
        case ShowType::NO_AD: onClosed(); return true;
        case ShowType::INTERSTITIAL:
            if (Mediation->IsLoadInterstitial()) return true;
            Mediation->LoadInterstitial();
            return false;
        case ShowType::VIDEO_REWARD:
            if (Mediation->IsLoadRewardedAd()) return true;
            Mediation->LoadRewardedAd();
            return false;
        default: return false;
    }
}

bool AdManager::ShowInterstitial(const std::string& placement, ShowType adsId) {
    if (!IsInterstitialLoaded(adsId)) {
        // The check above has already started a load for the missing kind, so a later request may
        // succeed.
        Analytics::LogEventByName("Monetize_no_interstitial_is");
        return false;
    }
    if (adsId == ShowType::VIDEO_REWARD) Mediation->ShowRewardedAd(placement);
    if (adsId == ShowType::INTERSTITIAL) Mediation->ShowInterstitial(placement);
    return true;
}

bool AdManager::ShowInterstitial(const std::string& placement, ShowType adsId, Callback opened, Callback closed,
                                 Callback leavingApplication, CallbackWith<int> getReward) {
    // The callbacks are put in place before the ad is shown, so that none of its events reaches
    // the previous request's listeners.
    SdkManager::GetInstance().AdsManager->RegisterInterstitialListener(
        std::move(opened), std::move(closed), std::move(leavingApplication), std::move(getReward));
    return ShowInterstitial(placement, adsId);
}

// Tries a rewarded ad first, then an interstitial. The returned status says only which was chosen;
// OnRewarded runs later, once the adapter reports the reward.
RewardAdStatus AdManager::ShowAdsReward(Callback OnRewarded, const std::string& placement, bool isAutoLog) {
    const auto report = [isAutoLog](const char* event) {
        if (isAutoLog) Analytics::LogEventByName(event);
    };

    if (!Services::Current().reachability.IsOnline()) {
        report("Monetize_reward_no_internet");
        report("Monetize_interstitial_no_internet");
        return RewardAdStatus::NoInternet;
    }
    if (IsReady()) {
        ShowForReward(placement, ShowType::VIDEO_REWARD, [OnRewarded, placement] {
            if (!OnRewarded) return;
            Analytics::LogEventWatchVideo(placement);
            Analytics::LogEventByName(placement);
            OnRewarded();
        });
        return RewardAdStatus::ShowVideoReward;
    }

    report("Monetize_no_reward");
    // IsReady has already asked for an interstitial to load, so even if none is here now, the next
    // request may find one.
    if (!Mediation->IsLoadInterstitial()) {
        report("Monetize_no_interstitial_is");
        report("Monetize_no_reward_no_interstitial");
        return RewardAdStatus::NoVideoNoInterstitialReward;
    }
    // Must precede the show: the adapter pays on closing only for an interstitial marked this way.
    Mediation->SetInterBackup();
    ShowForReward(placement, ShowType::INTERSTITIAL, OnRewarded);
    return RewardAdStatus::ShowInterstitialReward;
}

void AdManager::ShowForReward(const std::string& placement, ShowType adsId, std::function<void()> pay) {
    // The adapter's reward amount is ignored; being called at all is what pays.
    ShowInterstitial(placement, adsId, {}, {}, {}, {this, [pay = std::move(pay)](int) { pay(); }});
}

bool AdManager::ShowBanner(int /*bannerId*/) {
    // A failing adapter is logged and reported as no banner, so the exception does not reach the
    // caller.
    try {
        return Mediation->ShowBanner();
    } catch (const std::exception& error) {
        DebugCustom::Log(error);
        return false;
    }
}

bool AdManager::HideBanner(int /*bannerId*/) {
    Mediation->HideBanner();
    return true;
}

}  // namespace fennick
