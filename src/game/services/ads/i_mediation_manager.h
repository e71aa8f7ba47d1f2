#pragma once

#include <string>

namespace fennick {

/// What the ad facade needs of an adapter to a mediation service.
class IMediationManager {
public:
    virtual ~IMediationManager() = default;

    virtual void Init() = 0;
    virtual bool IsLoadInterstitial() const = 0;
    virtual void LoadInterstitial() = 0;
    virtual void ShowInterstitial(const std::string& placement) = 0;
    virtual bool IsLoadRewardedAd() const = 0;
    virtual void LoadRewardedAd() = 0;
    virtual void ShowRewardedAd(const std::string& placement) = 0;
    virtual void HideBanner() = 0;
    virtual bool ShowBanner() = 0;
    /// The next interstitial stands in for a rewarded ad, and pays when it is closed.
    virtual void SetInterBackup() = 0;
    virtual bool IsShowingAds() const = 0;
    /// Shows the app-open ad, or else starts loading one.
    virtual void ShowAdIfReady() = 0;
    virtual void ShowMRecVisibility(bool isActive) = 0;
    virtual bool IsShowingMrec() const = 0;
};

}  // namespace fennick
