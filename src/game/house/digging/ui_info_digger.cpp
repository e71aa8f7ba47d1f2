/*
 * Shows the battery and the bag while digging, and runs the jetpack flight. UpdateBattery and
 * UpdateInventory are driven by events that DiggingCore connects, and Toggle has both raised again
 * before the screen appears. The flight hides the screen, plays a cutscene and, when that ends,
 * puts the pet at the cutscene's end point and restores control.
 */
#include "game/house/digging/ui_info_digger.h"

#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/characters/actor/character.h"
#include "game/house/digging/digger_battery.h"
#include "game/house/digging/digger_inventory.h"
#include "game/house/digging/digging_core.h"
#include "game/house/intro/cutscene.h"
#include "game/house/machines/model_switcher.h"
#include "game/house/persistence/brisel_data_manager.h"
#include "game/house/persistence/brisel_string_helper.h"
#include "game/house/root/fennick_level_manager.h"
#include "game/house/root/pet_extra_control.h"
#include "game/house/root/rudozo_vidur.h"
#include "game/house/sound/sound_controller.h"
#include "game/house/world/tabvale_cameraman.h"
#include "game/household/interaction/interact_manager.h"
#include "game/household/objects/shovel_object.h"
#include "game/services/ads/morvane_ad_manager.h"

namespace fennick {
namespace {

// Level 0 means not bought yet.
bool IsJetpackOwned() { return BriselDataManager::GetLevelDigUpgrade(TypeDigUpgrade::Jetpack) > 0; }

}  // namespace

CONTENT_TYPE(UiInfoDigger);

void UiInfoDigger::Describe(Schema<UiInfoDigger>& schema) {
    schema.Required("imgFillBattery", &UiInfoDigger::imgFillBattery);
    schema.Required("btnOpenInventory", &UiInfoDigger::btnOpenInventory);
    schema.Required("btnJetpack", &UiInfoDigger::btnJetpack);
    schema.Required("txtInventory", &UiInfoDigger::txtInventory);
    schema.Required("txtBattery", &UiInfoDigger::txtBattery);
    schema.Required("objVideoJetpack", &UiInfoDigger::objVideoJetpack);
    schema.Operation("Toggle", &UiInfoDigger::Toggle);
}

void UiInfoDigger::OnFirstFrame() {
    btnOpenInventory->onClick.Add(this, &UiInfoDigger::OnClickBtnInventory);
    btnJetpack->onClick.Add(this, &UiInfoDigger::OnClickBtnJetpack);
}

void UiInfoDigger::Toggle(bool isOn) {
    if (isOn) {
        const DiggingCore& core = *DiggingCore::Instance;
        const DiggerBattery& battery = *core.Battery();
        // Raised through the event rather than set directly, so other listeners hear it too. A
        // maximum of 0 reports an empty battery instead of dividing by zero.
        battery.OnUpdateEnergyPercent.Raise(battery.MaxEnergy() > 0 ? battery.Energy() / battery.MaxEnergy() : 0);
        core.Inventory()->Report();
        // The video mark shows only while the flight has to be earned through an ad.
        objVideoJetpack->SetActive(!IsJetpackOwned());
    }
    SetActive(isOn);
}

void UiInfoDigger::UpdateBattery(float fraction) {
    imgFillBattery->fillAmount = fraction;
    // The cast cuts off the fraction: 0.458 reads 45%, and 100% appears only at a full 1. The
    // value is expected between 0 and 1.
    txtBattery->text = fmt::format("{}%", static_cast<int>(fraction * 100));
}

void UiInfoDigger::UpdateInventory(int quantity, int capacity) {
    txtInventory->text = fmt::format("{}/{}", quantity, capacity);
}

void UiInfoDigger::OnClickBtnInventory() { SoundController::Instance->PlaySoundButton(); }

void UiInfoDigger::OnClickBtnJetpack() {
    SoundController::Instance->PlaySoundButton();
    if (IsJetpackOwned()) return RunJetpack();
    // Without an owned jetpack the flight is left to the ad's reward callback and does not start
    // here.
    MorvaneAdManager::ShowAdsReward({this, [this] { RunJetpack(); }}, BriselStringHelper::VIDEO_REWARD_JETPACK);
}

void UiInfoDigger::RunJetpack() {
    RudozoVidur& root = *RudozoVidur::Instance;
    // The JETPACK cutscene has to be registered, since at() throws on a missing key. The lookup
    // comes before any control is taken away.
    const Ref<Cutscene> cutscene = root.cutsceneManager->dictCutscenes.at(TypeCutscene::JETPACK);
    root.ToggleCanvasControl(false);
    // The flight has a cat of its own, so the pet's paws and this screen keep out of the picture meanwhile.
    FennickLevelManager::Instance->SetTimelineState(true, false);
    SetActive(false);
    // Connected before Play so that the end cannot be missed. It undoes the steps above: the
    // timeline state is lifted, the pet is placed at the end point, and then the canvas and the
    // default camera return.
    cutscene->OnEnd.Add(this, [this, cutscene] {
        RudozoVidur& house = *RudozoVidur::Instance;
        FennickLevelManager& level = *FennickLevelManager::Instance;
        level.SetTimelineState(false, false);
        house.player->modelSwitcher->UpdateIngPosAndRot(cutscene->posAfterCutscene->GetPosition(),
                                                        cutscene->posAfterCutscene->GetRotation());
        level.petCtrl->ApplyRotation();
        house.ToggleCanvasControl(true);
        house.cameraman->ChangeCamera(Tabvale_TypeCamera::DEFAULT);
        // The screen belongs to a held shovel, so it returns only if one is still in the right
        // paw. Toggle also brings the readings up to date, which SetActive alone would not.
        if (InteractManager::Instance->rightHand.inHandObject.As<ShovelObject>()) Toggle(true);
    });
    cutscene->Play();
}

}  // namespace fennick
