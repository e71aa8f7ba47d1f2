/*
 * Offers the player a prank object or a creature in return for watching an ad. Toggle opens the
 * offer, draws its kind and has one of the two preview methods dress the shared model, icon and
 * text. The preview also stores the chosen item, and GiveBooster later spawns that same item and
 * puts it in the paws. SetOfferOpen switches the energy flag, the canvas controls and the preview
 * camera together, so opening and closing should both go through it.
 */
#include "game/house/screens/ui_prank_booster.h"

#include "base/random.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/scene/schema.h"
#include "engine/scene/spawn.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/house/ads/break_ad_controller.h"
#include "game/house/persistence/brisel_string_helper.h"
#include "game/house/progress/energy_system.h"
#include "game/house/root/rudozo_vidur.h"
#include "game/house/screens/d_prank_booster.h"
#include "game/house/sound/sound_controller.h"
#include "game/household/creatures/vobbi.h"
#include "game/household/family/human_related.h"
#include "game/household/interaction/collide_handler.h"
#include "game/household/interaction/interact_manager.h"
#include "game/household/objects/effect_throwable_object.h"
#include "game/household/reactions/emoji_effector.h"
#include "game/services/ads/morvane_ad_manager.h"
#include "game/shell/utilities/list_ulti.h"

namespace fennick {

namespace {

/// The item at `index`, which then moves on and wraps round.
template <class T>
T TakeInTurn(const std::vector<T>& items, size_t& index) {
    const size_t taken = index;
    // The list must not be empty, since its size is the divisor. With 3 items the index goes 0, 1,
    // 2 and back to 0.
    index = (index + 1) % items.size();
    return items.at(taken);
}

}  // namespace

CONTENT_TYPE(UiPrankBooster);

void UiPrankBooster::Describe(Schema<UiPrankBooster>& schema) {
    schema.Required("icon", &UiPrankBooster::icon);
    schema.Required("model", &UiPrankBooster::model);
    schema.Required("animator", &UiPrankBooster::animator);
    schema.Required("btnGet", &UiPrankBooster::btnGet);
    schema.Required("btnNoThanks", &UiPrankBooster::btnNoThanks);
    schema.Required("btnClose", &UiPrankBooster::btnClose);
    schema.Required("cameraObj", &UiPrankBooster::cameraObj);
    schema.Required("imgPreview", &UiPrankBooster::imgPreview);
    schema.Required("txtDescription", &UiPrankBooster::txtDescription);
    schema.Required("dataPrank", &UiPrankBooster::dataPrank);
}

void UiPrankBooster::SetUp() {
    // Toggle calls this each time, and a second run would add the click handlers again and shuffle
    // lists that are already being walked.
    if (std::exchange(isStart, true)) return;
    // The order is mixed once here and then followed by TakeInTurn, so no entry comes back before
    // the others have had their turn.
    ListUlti::Shuffle(dataPrank->GetAvailablePranks());
    ListUlti::Shuffle(dataPrank->GetAvailableEmojis());
    btnGet->onClick.Add(this, &UiPrankBooster::OnClickGet);
    btnNoThanks->onClick.Add(this, &UiPrankBooster::OnClickDecline);
    btnClose->onClick.Add(this, &UiPrankBooster::OnClickDecline);
}

void UiPrankBooster::Toggle(bool isOn) {
    SetUp();
    SetOfferOpen(isOn);
    // Has to come before the previews, as it decides which of them runs.
    DecidePrank();
    if (!isOn) return;

    imgPreview->texture = cameraObj->Find<Camera>()->GetTexture();
    if (currentBooster == TypeBooster::Emoji) {
        PreviewEmoji();
    } else {
        PreviewPrank();
    }
    JoinQueue();
}

// An even chance: a draw of 72 gives an emoji, and one of exactly 50 a prank. GiveBooster reads
// the result too, so a call while an offer is showing would change the gift but not the preview.
void UiPrankBooster::DecidePrank() {
    currentBooster = Random::Range(0.f, 100.f) > 50 ? TypeBooster::Emoji : TypeBooster::Prank;
}

void UiPrankBooster::SetOfferOpen(bool isOpen) {
    // The flag is down for as long as the offer is open, and goes up again when it closes.
    EnergySystem::Instance->isDeaccelerate = !isOpen;
    RudozoVidur::Instance->ToggleCanvasControl(!isOpen);
    cameraObj->SetActive(isOpen);
}

void UiPrankBooster::PreviewEmoji() {
    // The index moves on at the preview and not at the gift, so an item that was declined has to
    // wait a full round as well.
    currentEmoji = TakeInTurn(dataPrank->GetAvailableEmojis(), currentEmojiIndex);
    const D_TypeEmoji& kind = *dataPrank->GetInfoEmojiBooster(currentEmoji).typeEmoji;
    model->currentEmotion = kind.triggeredEmotion;
    // The model is shared with PreviewPrank, whose accident effect could still be on it from the
    // last offer.
    model->TurnOffAccidentEffect();
    animator->SetTrigger(BriselStringHelper::ANIM_PARAM_ISEMOJI);
    animator->SetFloat(BriselStringHelper::ANIM_PARAM_EMOJIFACTOR, kind.animEmojiIndex);
    icon->texture = currentEmoji->icon;
    txtDescription->text = currentEmoji->boosterDes;
}

void UiPrankBooster::PreviewPrank() {
    currentPrank = TakeInTurn(dataPrank->GetAvailablePranks(), currentPrankIndex);
    model->currentEmotion = HumanEmotion::DAMAGE;
    model->TurnOnAccidentEffect(currentPrank);
    animator->SetTrigger(BriselStringHelper::ANIM_PARAM_ISACCIDENT);
    // The animator is given the enum's number, so the order of TypeAccident's values is tied to
    // the animation set-up.
    animator->SetInt(BriselStringHelper::ANIM_PRAM_ACCIDENT_FACTOR, static_cast<int>(currentPrank));
    icon->texture = dataPrank->GetPrankIcon(currentPrank);
    txtDescription->text = dataPrank->GetPrankDes(currentPrank);
}

void UiPrankBooster::OnClickGet() {
    SoundController::Instance->PlaySoundButton();
    // Gift and closing both wait for this callback, so until it runs the offer stays open with its
    // item unchanged.
    const auto accept = [this] {
        GiveBooster();
        SetOfferOpen(false);
        LeaveQueue();
    };
    MorvaneAdManager::ShowAdsReward({this, accept}, BriselStringHelper::VIDEO_REWARD_PRANK);
}

// Spawns what the last preview stored, so it relies on Toggle having opened an offer first.
void UiPrankBooster::GiveBooster() {
    InteractManager& paws = *InteractManager::Instance;
    // Lets go of what the paws may be holding, to make room for the booster that is grabbed at the
    // end.
    paws.CheckDrop();

    const Placement atThePaws{.position = paws.GetPosition()};
    Ref<GrabableObject> booster;
    if (currentBooster == TypeBooster::Prank) {
        booster = Spawn(dataPrank->GetPrankObject(currentPrank), atThePaws);
    } else {
        booster = Spawn(dataPrank->GetInfoEmojiBooster(currentEmoji).emojiObject, atThePaws);
        // Needed for creatures alone; a prank object is used as it was spawned.
        booster->Find<Vobbi>()->InitializeStates();
    }
    // Made known to the collide handler under its own collider before the paws try to grab it.
    paws.collideHandler->AddObject(booster->naturalCollider, booster);
    paws.CheckGrab(booster);
}

// Serves both the refusal and the close button. No booster is given, and an ad popup is asked for
// instead of the reward ad.
void UiPrankBooster::OnClickDecline() {
    SoundController::Instance->PlaySoundButton();
    BreakAdController::Instance->ShowInterAdPopup();
    LeaveQueue();
    SetOfferOpen(false);
}

}  // namespace fennick
