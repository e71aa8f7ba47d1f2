/*
 * Runs one timer that decides when ads may interrupt the player. Each frame UpdateShowInter adds
 * to it, updates the countdown badge and, at the cap, starts a tea break. Popup ads measure their
 * gap on the same timer, so either kind of ad pushes the other back. OnCreate has to run before
 * Initliaze, which copies the timings that it reads.
 */
#include "game/house/ads/break_ad_controller.h"

#include "engine/scene/schema.h"
#include "game/house/ads/ui_break_ad.h"
#include "game/house/economy/ui_currency.h"
#include "game/house/persistence/brisel_data_manager.h"
#include "game/house/persistence/brisel_string_helper.h"
#include "game/house/screens/ui_brain.h"
#include "game/services/ads/morvane_ad_manager.h"
#include "game/services/config/zephyl_remote_config.h"

namespace fennick {

CONTENT_TYPE(D_BreakAd);

void D_BreakAd::Describe(Schema<D_BreakAd>& schema) { schema.Field("timeToNotice", &D_BreakAd::timeToNotice); }

// These three are not described to content, so they stay 0 until this runs.
void D_BreakAd::ReadRemoteValues() {
    cappingTime = static_cast<float>(ZephylRemoteConfig::GetIntConfig("config_capping_ads_tea_break", 120));
    firstTimeCap = static_cast<float>(ZephylRemoteConfig::GetIntConfig("config_time_no_ads_first", 60));
    popUpCappingTime = static_cast<float>(ZephylRemoteConfig::GetIntConfig("config_capping_ads_pop_up", 60));
}

CONTENT_TYPE(BreakAdController);

void BreakAdController::Describe(Schema<BreakAdController>& schema) {
    schema.Required("data", &BreakAdController::data);
    schema.Required("uiBreakAd", &BreakAdController::uiBreakAd);
    schema.Required("popupAdIn", &BreakAdController::popupAdIn);
    schema.Field("currentTimer", &BreakAdController::currentTimer);
    schema.Field("isAbleToPopupAd", &BreakAdController::isAbleToPopupAd);
    schema.Field("cappingTime", &BreakAdController::cappingTime);
    schema.Operation("ToggleIsAbleToPopupAd", &BreakAdController::ToggleIsAbleToPopupAd);
}

void BreakAdController::OnCreate() {
    Instance = this;
    data->ReadRemoteValues();
    // A paid reward restarts the wait, so a tea break does not follow close behind it.
    MorvaneAdManager::OnRewardPaid.Add(this, &BreakAdController::ResetTimer);
}

void BreakAdController::Initliaze() {
    currentTimer = 0;
    // Read before the flag is stored on the next line, since the rest of this visit depends on the
    // old answer.
    isFirstTime = BriselDataManager::IsFirstTimeCappingBreakAd();
    if (isFirstTime) BriselDataManager::SetFirstTimeCappingBreakAd();
    // Replaces whatever cap content gave. The first-time cap lasts for one cycle only, because
    // ResetTimer goes back to the regular one.
    cappingTime = isFirstTime ? data->firstTimeCap : data->cappingTime;
    isCounting = true;
}

void BreakAdController::UpdateShowInter() {
    if (!isCounting) return;
    currentTimer += Time::GetDelta();
    // The timer has already advanced, so time spent switched off still counts. If the cap passes
    // meanwhile, the break comes on the first frame after switching on again.
    if (!isAbleToPopupAd) return;
    UpdateNotice();
    if (currentTimer < cappingTime) return;
    ResetTimer();
    // The exchange clears the flag as it reads it, so the first cycle is skipped once and later
    // ones lead to a break.
    if (!std::exchange(isFirstTime, false)) ShowTeaBreak();
}

void BreakAdController::UpdateNotice() {
    const float remaining = std::max(cappingTime - currentTimer, 0.f);
    // This only ever turns the badge on. ResetTimer hides it.
    if (!isFirstTime && remaining <= data->timeToNotice) popupAdIn->Toggle(true);
    if (!popupAdIn->Object().IsActiveSelf()) return;
    // Rounding to milliseconds first absorbs small float errors: 9.9996 becomes 10000 and shows
    // 10, while 9.4 becomes 9400 and shows 9.
    const int seconds = RoundToInt(remaining * 1000.0) / 1000;
    popupAdIn->SetSecond(fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60));
}

void BreakAdController::ResetTimer() {
    currentTimer = 0;
    cappingTime = data->cappingTime;
    popupAdIn->Toggle(false);
}

void BreakAdController::ShowTeaBreak() {
    constexpr float kPanelSeconds = 1;
    constexpr int kBreakCookies = 5;
    uiBreakAd->Toggle(true);
    CallAfter(this, kPanelSeconds,
              [] { MorvaneAdManager::ShowInterstitialTeaBreak(BriselStringHelper::INTER_TEA_BREAK); });
    // The panel closes and the cookies are paid on the same delay as the ad call, without waiting
    // for a result from it.
    CallAfter(this, kPanelSeconds, [this] {
        uiBreakAd->Toggle(false);
        UiBrain::Instance->uiCurrency->AddCookieWithAnim(kBreakCookies);
    });
}

void BreakAdController::ShowInterAdPopup() {
    // Popups stay free of ads for the whole first cycle, and after that until the gap since the
    // last reset is long enough.
    if (isFirstTime || currentTimer < data->popUpCappingTime) return;
    ResetTimer();
    MorvaneAdManager::ShowInterstitialTeaBreak(BriselStringHelper::INTER_POP_UP);
}

}  // namespace fennick
