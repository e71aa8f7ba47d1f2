/*
 * Times an offer of boosters during play and shows it in a popup that pauses the game. The gauge
 * counts up only while shown; once full, and with no touch or key held, it empties and asks the UI
 * controller to open the popup. Each entry there can fire the events of the matching button on the
 * play screen. Closing the popup resumes the game.
 */
#include "game/screens/boosters/ui_booster_ingame.h"

#include "engine/input/input.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/element.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "game/screens/base/touch_button.h"
#include "game/screens/hub/ui_controller.h"
#include "game/screens/popups/inter_ingame.h"
#include "game/shell/flow/game_manager.h"

namespace fennick {
namespace {

/// How quickly the gauge catches up with the time, a second.
constexpr float kFillCatchUp = 10;

// A touch that has just ended can still be in the list, so only those not yet over count as held.
bool IsAnythingHeld() {
    return std::ranges::any_of(Input::GetTouches(), [](const Touch& touch) { return !touch.IsOver(); }) ||
           std::ranges::any_of(EnumValues<Key>(), Input::IsHeld);
}

}  // namespace

CONTENT_TYPE(UIBoosterIngame);
CONTENT_TYPE(BoosterEquipment);
CONTENT_TYPE(PopupBooster);

void UIBoosterIngame::Describe(Schema<UIBoosterIngame>& schema) {
    schema.Extends<UICanvas>();
    schema.Field("duration", &UIBoosterIngame::duration);
    schema.Required("progressImgs", &UIBoosterIngame::progressImgs);
}

void UIBoosterIngame::Show(bool isShown, bool isHideMain) {
    UICanvas::Show(isShown, isHideMain);
    // Every call restarts the time, including one that closes the gauge or repeats the current
    // state.
    currentTime = 0;
}

void UIBoosterIngame::OnFrame() {
    if (!isShow) return;
    const float delta = Time::GetDelta();
    currentTime += delta;
    // With a duration of 30, 15 seconds give 0.5. The cap holds the gauge at full while the offer
    // waits for a finger to lift.
    const float ratio = std::min(currentTime / duration, 1.0f);
    for (const Ref<Image>& image : progressImgs) {
        // Each frame closes part of the gap: a delta of 0.02 closes a fifth of it. The clamp makes
        // a frame longer than a tenth of a second land on the ratio instead of passing it. After a
        // reset the gauge drains the same way.
        image->fillAmount += (ratio - image->fillAmount) * std::clamp(delta * kFillCatchUp, 0.0f, 1.0f);
    }
    // A finger on the screen or a key held down is busy playing: the offer waits until it lets go.
    if (currentTime >= duration && !IsAnythingHeld()) {
        // Starting over here keeps the popup from being asked for again on the next frame.
        currentTime = 0;
        GameManager::Instance->uiController->OpenPopupBooster();
    }
}

void BoosterEquipment::Describe(Schema<BoosterEquipment>& schema) {
    schema.Required("btnEquip", &BoosterEquipment::btnEquip);
    schema.Required("icon", &BoosterEquipment::icon);
    schema.Required("wpName", &BoosterEquipment::wpName);
    schema.Required("skill", &BoosterEquipment::skill);
    schema.Field("amount", &BoosterEquipment::amount);
    schema.Required("BoosterButton", &BoosterEquipment::BoosterButton);
    schema.Operation("Equip", &BoosterEquipment::Equip);
}

void BoosterEquipment::OnFirstFrame() { btnEquip->onClick.Add(this, &BoosterEquipment::OnClickBtnEquip); }

void BoosterEquipment::Equip() {
    // Only the events are raised. The button's hold state does not change, so code that polls
    // IsPressed sees nothing; the booster has to listen to the events.
    BoosterButton->onClick.Raise();
    BoosterButton->onReleased.Raise();
}

void PopupBooster::Describe(Schema<PopupBooster>& schema) {
    schema.Extends<UICanvas>();
    schema.Required("skillEquipments", &PopupBooster::skillEquipments);
    schema.Required("btnNoThank", &PopupBooster::btnNoThank);
    schema.Required("layoutGroup", &PopupBooster::layoutGroup);
    schema.Operation("OnClickBtnNoThank", &PopupBooster::OnClickBtnNoThank);
}

void PopupBooster::OnFirstFrame() { btnNoThank->onClick.Add(this, &PopupBooster::OnClickBtnNoThank); }

void PopupBooster::Show(bool isShown, bool isHideMain) {
    // The state before the call is kept so that Pause and Resume run only on a real change and
    // stay paired when Show is repeated.
    const bool wasShown = isShow;
    UICanvas::Show(isShown, isHideMain);
    if (isShow && !wasShown) GameManager::Instance->Pause();
    if (!isShow && wasShown) GameManager::Instance->Resume();
    // The row is laid out after the base call has activated the popup, and again on a repeated
    // show.
    if (isShow) layoutGroup->Find<Element>()->LayOut();
}

void PopupBooster::OnClickBtnNoThank() {
    if (InterIngame::Instance) InterIngame::Instance->ShowInter("show_in_game");
    // This leads to Show with false, which also resumes the game.
    OnBackPressed();
}

}  // namespace fennick
