#pragma once

#include "engine/scene/component.h"
#include "game/services/ads/i_ads_manager.h"
#include "game/services/ads/i_mediation_manager.h"

namespace fennick {

/// The facade that every ad goes through. It decides which kind a request gets; its first child's adapter shows it.
class AdManager : public Component, public IAdsManager {
public:
    static inline Ref<AdManager> Instance;

    /// Called once consent has been settled.
    void Init();
    /// Whether a rewarded ad is ready. When none is, starts loading the interstitial that can stand in for it.
    bool IsReady();
    void ShowAOA() { Mediation->ShowAdIfReady(); }

    void RegisterInterstitialListener(Callback opened, Callback closed, Callback leavingApplication,
                                      CallbackWith<int> getReward) override;
    bool ShowInterstitial(const std::string& placement, AdEnums::ShowType adsId) override;
    bool ShowInterstitial(const std::string& placement, AdEnums::ShowType adsId, Callback opened, Callback closed,
                          Callback leavingApplication, CallbackWith<int> getReward) override;
    bool HideInterstitial(AdEnums::ShowType) override { return false; }
    bool IsInterstitialLoaded(AdEnums::ShowType adsId) override;
    RewardAdStatus ShowAdsReward(Callback OnRewarded, const std::string& placement, bool isAutoLog) override;

    void RegisterBannerListener(Callback, Callback, Callback) override {}
    bool ShowBanner(int bannerId) override;
    bool HideBanner(int bannerId) override;
    int GetBannerWidth() const override { return 1; }
    int GetBannerHeight() const override { return 1; }

    Ref<IMediationManager> Mediation;
    Callback onOpening;
    Callback onClosed;
    Callback onLeavingApplication;
    /// The adapter calls it when a reward has been earned.
    CallbackWith<int> onGetReward;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void ShowForReward(const std::string& placement, AdEnums::ShowType adsId, std::function<void()> pay);
};

}  // namespace fennick
