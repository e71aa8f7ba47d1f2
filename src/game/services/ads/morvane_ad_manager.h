#pragma once

#include <string>

#include "base/callback.h"
#include "base/event.h"
#include "game/services/ads/ad_enums.h"

/// How the house asks for ads.
namespace fennick::MorvaneAdManager {

/// Whether a full-screen ad was closed too recently for another interstitial.
bool IsCapping();
bool IsCappingIngame();
/// Notes that a full-screen ad has just been closed.
void ResetCappingTimeAds();

/// Does nothing while `IsCapping`.
void ShowInterstitial(const std::string& placement);
/// For the ad-break timer, which does its own capping.
void ShowInterstitialTeaBreak(const std::string& placement);
/// Tells the player when there is no ad to show.
RewardAdStatus ShowAdsReward(Callback onRewarded, const std::string& placement, bool isAutoLog = true);

/// Follows each reward that `ShowAdsReward` pays. The ad-break timer restarts on it.
inline Event<> OnRewardPaid;

}  // namespace fennick::MorvaneAdManager
