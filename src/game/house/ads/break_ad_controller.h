#pragma once

#include "engine/scene/assets.h"
#include "engine/scene/component.h"

namespace fennick {

class PopupAdIn;
class UiBreakAd;

/// The timings of the tea break, in seconds.
class D_BreakAd : public DataAsset {
public:
    static void Describe(Schema<D_BreakAd>& schema);

    /// Takes all but `timeToNotice` from the remote configuration. They then hold for this visit to the house.
    void ReadRemoteValues();

    float cappingTime = 0;
    float firstTimeCap = 0;
    float timeToNotice = 10;
    float popUpCappingTime = 0;
};

/// Calls a tea break at a steady rhythm, with an interstitial and a few cookies, and spaces out the popups' ads.
class BreakAdController : public Component {
public:
    static void Describe(Schema<BreakAdController>& schema);
    static inline Ref<BreakAdController> Instance;

    /// Starts the timer. The first cycle ever ends without a break.
    void Initliaze();
    /// One frame of the timer.
    void UpdateShowInter();
    void ResetTimer();
    /// For a popup that has just been closed.
    void ShowInterAdPopup();
    void ToggleIsAbleToPopupAd(bool isOn) { isAbleToPopupAd = isOn; }

private:
    void OnCreate() override;

    void UpdateNotice();
    void ShowTeaBreak();

    Ref<D_BreakAd> data;
    Ref<UiBreakAd> uiBreakAd;
    Ref<PopupAdIn> popupAdIn;
    float currentTimer = 0;
    bool isAbleToPopupAd = true;
    float cappingTime = 60;
    bool isCounting = false;
    bool isFirstTime = false;
};

}  // namespace fennick
