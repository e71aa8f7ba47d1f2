/*
 * Ends the pet's faint in one of two ways, both of which finish in ResumePlay. The video path
 * fills the energy from the reward ad's callback; the refusal path revives at once and takes
 * cookies. Either way the energy is restored before movement and controls come back.
 */
#include "game/house/screens/ui_faint.h"

#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "game/characters/actor/character.h"
#include "game/house/ads/break_ad_controller.h"
#include "game/house/economy/ui_currency.h"
#include "game/house/persistence/brisel_string_helper.h"
#include "game/house/progress/energy_system.h"
#include "game/house/root/fennick_level_manager.h"
#include "game/house/root/rudozo_vidur.h"
#include "game/house/screens/ui_brain.h"
#include "game/house/sound/sound_controller.h"
#include "game/services/ads/morvane_ad_manager.h"

namespace fennick {

CONTENT_TYPE(UiFaint);

void UiFaint::Describe(Schema<UiFaint>& schema) {
    schema.Required("btnPurchase", &UiFaint::btnPurchase);
    schema.Required("btnNoThanks", &UiFaint::btnNoThanks);
    schema.Field("OnPoppedUp", &UiFaint::OnPoppedUp);
}

void UiFaint::OnFirstFrame() {
    btnPurchase->onClick.Add(this, &UiFaint::OnClickVideo);
    btnNoThanks->onClick.Add(this, &UiFaint::OnClickNoThanks);
}

void UiFaint::Toggle(bool isOn) {
    // Listeners hear of it before the panel becomes active.
    if (isOn) OnPoppedUp.Raise();
    SetActive(isOn);
}

void UiFaint::OnClickVideo() {
    SoundController::Instance->PlaySoundButton();
    // Runs as the ad's callback, not on the click: until then the panel stays up and nothing is
    // revived.
    const auto revive = [this] {
        EnergySystem::Instance->FullRevive();
        ResumePlay();
    };
    MorvaneAdManager::ShowAdsReward({this, revive}, BriselStringHelper::VIDEO_REWARD_FULL_REVIVE);
}

void UiFaint::OnClickNoThanks() {
    constexpr int kReviveCookies = 5;
    BreakAdController::Instance->ShowInterAdPopup();
    SoundController::Instance->PlaySoundButton();
    EnergySystem::Instance->Revive();
    ResumePlay();
    // The price is a negative addition: a count of 12 goes to 7.
    UiBrain::Instance->uiCurrency->AddCookieWithoutAnim(-kReviveCookies);
}

void UiFaint::ResumePlay() {
    // Movement and the canvas controls are given back by separate calls, so both are needed here.
    FennickLevelManager::Instance->GetPlayer()->SetCanMove(true);
    RudozoVidur::Instance->ToggleCanvasControl(true);
    Toggle(false);
}

}  // namespace fennick
