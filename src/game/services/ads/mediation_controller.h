#pragma once

#include <map>

#include "engine/scene/component.h"
#include "game/services/ads/i_mediation_manager.h"
#include "platform/services/ad_mediation_service.h"

namespace fennick {

/// The adapter to the ad mediation service: keeps ads loaded, shows them, pays rewards and reports revenue.
class MediationController : public Component, public IMediationManager {
public:
    void Init() override;

    bool IsLoadInterstitial() const override { return IsReady(AdKind::Interstitial); }
    void LoadInterstitial() override { Load(AdKind::Interstitial); }
    void ShowInterstitial(const std::string& placement) override { Show(AdKind::Interstitial, placement); }
    void SetInterBackup() override { isBackupInter = true; }

    bool IsLoadRewardedAd() const override { return IsReady(AdKind::Rewarded); }
    void LoadRewardedAd() override { Load(AdKind::Rewarded); }
    void ShowRewardedAd(const std::string& placement) override { Show(AdKind::Rewarded, placement); }

    /// Not part of `Init`, since the publisher's account has no such ad unit.
    void InitializeRewardedInterstitialAds();
    bool IsLoadRewardedInterstitialAd() const { return IsReady(AdKind::RewardedInterstitial); }
    void ShowRewardedInterstitialAd(const std::string& placement) { Show(AdKind::RewardedInterstitial, placement); }

    bool IsShowingAds() const override { return isAdsShowing; }
    void ShowAdIfReady() override;

    bool ShowBanner() override;
    void HideBanner() override;
    void ToggleBannerVisibility();
    void ShowMRecVisibility(bool isActive) override;
    bool IsShowingMrec() const override { return isMrecShowing; }

private:
    void OnAppResume() override;

    void OnServiceInitialized();
    void InitializeAppOpenAds();
    void InitializeInterstitialAds();
    void InitializeRewardedAds();
    void InitializeBannerAds();
    void InitializeMRecAds();

    static bool IsReady(AdKind kind);
    static void Load(AdKind kind);
    void Show(AdKind kind, const std::string& placement);
    /// Loads an ad of this kind now, after each one shown, and ever more patiently after failures.
    void KeepLoaded(AdKind kind);

    /// The failed loads in a row, by kind.
    std::map<AdKind, int> retryAttempts;
    bool isAdsShowing = false;
    bool isBackupInter = false;
    bool isBannerShowing = false;
    bool isMRecSetUp = false;
    bool isMRecLoaded = false;
    bool isMrecShowing = false;
};

}  // namespace fennick
