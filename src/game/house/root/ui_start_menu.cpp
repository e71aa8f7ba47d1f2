/*
 * Wires the start screen's two buttons: one flips the settings panel, the other closes that panel
 * and starts the ad controller, beside whatever AddListenerButtonPlay has added to the same click.
 */
#include "game/house/root/ui_start_menu.h"

#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "game/house/ads/break_ad_controller.h"
#include "game/house/screens/ui_brain.h"
#include "game/house/screens/ui_setting.h"
#include "game/house/sound/sound_controller.h"

namespace fennick {

CONTENT_TYPE(UiStartMenu);

void UiStartMenu::Describe(Schema<UiStartMenu>& schema) {
    schema.Required("btnPlay", &UiStartMenu::btnPlay);
    schema.Required("btnSetting", &UiStartMenu::btnSetting);
}

void UiStartMenu::OnFirstFrame() {
    btnSetting->onClick.Add(this, &UiStartMenu::OnClickBtnSetting);
    btnPlay->onClick.Add(this, [] {
        UiBrain::Instance->uiSetting->Toggle(false);
        BreakAdController::Instance->Initliaze();
    });
}

void UiStartMenu::AddListenerButtonPlay(Callback callback) { btnPlay->onClick.Add(this, std::move(callback)); }

void UiStartMenu::OnClickBtnSetting() {
    SoundController::Instance->PlaySoundButton();
    // The panel's own active flag decides, so the same button opens a closed panel and closes an
    // open one, even after play has closed it.
    const auto& settings = UiBrain::Instance->uiSetting;
    settings->Toggle(!settings->Object().IsActiveSelf());
}

}  // namespace fennick
