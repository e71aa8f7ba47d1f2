/*
 * Puts cooldowns and player messages in front of `AdManager`. One closing time, written by
 * `ResetCappingTimeAds`, feeds both capping checks, so a single closed ad starts both waits.
 * Interstitial requests also log their placement as an analytics event, and rewarded requests wrap
 * the caller's callback so that `OnRewardPaid` follows it.
 */
#include "game/services/ads/morvane_ad_manager.h"

#include "base/per_run.h"
#include "game/screens/base/popup_dialog_canvas.h"
#include "game/services/ads/ad_manager.h"
#include "game/services/analytics/analytics.h"
#include "game/services/config/zephyl_remote_config.h"

namespace fennick::MorvaneAdManager {
namespace {

constexpr int kInterstitialCappingSeconds = 60;
constexpr int kTeaBreakCappingSeconds = 120;

/// When the last interstitial or rewarded ad was closed.
PerRun<DateTime> cappedTime;

// The comparison is strict: with 60 seconds and an ad closed at 10:00:00, 10:00:59 is still capped
// and 10:01:00 is not.
bool IsCappedBy(std::string_view configKey, int defaultSeconds) {
    return Time::GetNow() - *cappedTime < TimeSpan(ZephylRemoteConfig::GetIntConfig(configKey, defaultSeconds));
}

// The placement doubles as the event name, and the event counts requests, whatever came of them.
void RequestInterstitial(const std::string& placement) {
    AdManager::Instance->ShowInterstitial(placement, AdEnums::ShowType::INTERSTITIAL);
    Analytics::LogEventByName(placement);
}

}  // namespace

bool IsCapping() { return IsCappedBy("config_capping_time_inter_ads", kInterstitialCappingSeconds); }

bool IsCappingIngame() { return IsCappedBy("config_capping_time_tea_break", kTeaBreakCappingSeconds); }

void ResetCappingTimeAds() { *cappedTime = Time::GetNow(); }

void ShowInterstitial(const std::string& placement) {
    if (IsCapping()) return;
    Log::Info("yeah show inter ads");
    RequestInterstitial(placement);
}

void ShowInterstitialTeaBreak(const std::string& placement) {
    Log::Info("yeah show inter ads tea break");
    RequestInterstitial(placement);
}

RewardAdStatus ShowAdsReward(Callback onRewarded, const std::string& placement, bool isAutoLog) {
    // The caller's reward is paid before the event is raised, so listeners see it already granted.
    const auto pay = [onRewarded = std::move(onRewarded)] {
        onRewarded();
        OnRewardPaid.Raise();
    };
    const RewardAdStatus result = AdManager::Instance->ShowAdsReward({AdManager::Instance, pay}, placement, isAutoLog);
    if (result == RewardAdStatus::NoVideoNoInterstitialReward) PopupDialogCanvas::GetInstance()->Show("No Video!");
    if (result == RewardAdStatus::NoInternet) PopupDialogCanvas::GetInstance()->Show("No Internet!");
    return result;
}

}  // namespace fennick::MorvaneAdManager
