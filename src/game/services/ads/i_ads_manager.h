#pragma once

#include <string>

#include "base/callback.h"
#include "game/services/ads/ad_enums.h"

namespace fennick {

/// All that the game can ask of ads. "Interstitial" here means any full-screen ad; `adsId` tells which kind.
class IAdsManager {
public:
    virtual ~IAdsManager() = default;

    virtual void RegisterInterstitialListener(Callback onOpened, Callback onClosed, Callback onLeavingApplication,
                                              CallbackWith<int> onGetReward) = 0;
    /// False when none is loaded.
    virtual bool ShowInterstitial(const std::string& placement, AdEnums::ShowType adsId) = 0;
    virtual bool ShowInterstitial(const std::string& placement, AdEnums::ShowType adsId, Callback onOpened,
                                  Callback onClosed, Callback onLeavingApplication, CallbackWith<int> onGetReward) = 0;
    virtual bool HideInterstitial(AdEnums::ShowType adsId) = 0;
    /// When none is, starts loading one.
    virtual bool IsInterstitialLoaded(AdEnums::ShowType adsId) = 0;
    /// Falls back to an interstitial, which pays however early it is closed. `isAutoLog` reports what was lacking.
    virtual RewardAdStatus ShowAdsReward(Callback OnRewarded, const std::string& placement, bool isAutoLog) = 0;

    virtual void RegisterBannerListener(Callback onOpened, Callback onClosed, Callback onLeavingApplication) = 0;
    virtual bool ShowBanner(int bannerId) = 0;
    virtual bool HideBanner(int bannerId) = 0;
    virtual int GetBannerWidth() const = 0;
    virtual int GetBannerHeight() const = 0;
};

}  // namespace fennick
