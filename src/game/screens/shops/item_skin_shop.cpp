/*
 * Runs the cards of the character shop. ItemSkinShop holds what the cards share: Init draws the
 * buttons from the saved unlock and equip state, and a click goes through OnClickBtnBehaviour to
 * buying, wearing, taking off, the wheel or the video. ItemHat, ItemSkin, ItemPet and ItemSkill
 * supply the icon and the steps for Preview, Use and Remove. The save is the one source of truth:
 * an action changes it first, and the cards are then drawn anew from it.
 */
#include "game/screens/shops/item_skin_shop.h"

#include "base/log.h"
#include "engine/render/texture.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/characters/appearance/skin_changer.h"
#include "game/data/shop/data_texture.h"
#include "game/screens/base/popup_dialog_canvas.h"
#include "game/screens/base/waiting_canvas.h"
#include "game/screens/hub/ui_controller.h"
#include "game/screens/shops/shop_character.h"
#include "game/services/ads/ad_enums.h"
#include "game/services/analytics/analytics.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/records/player_data_manager.h"
#include "game/shell/records/profile.h"
#include "game/shell/sound/sound_manager.h"

namespace fennick {
namespace {

// One button for each action that OnClickBtnBehaviour handles.
constexpr int kBehaviourCount = 5;
// Handed to the waiting canvas; WatchVideo hides that canvas sooner, after kVideoAnswerSeconds.
constexpr float kWaitingSeconds = 15;
constexpr float kVideoAnswerSeconds = 2;
/// Neither skill takes off into nothing: the catch is always there.
constexpr int kDefaultSkill = 0;

PlayerDataManager& Save() { return *PlayerDataManager::Instance; }
const DataTexture& Icons() { return *PlayerDataManager::Instance->dataTexture; }

}  // namespace

CONTENT_TYPE(ItemHat);
CONTENT_TYPE(ItemSkin);
CONTENT_TYPE(ItemPet);
CONTENT_TYPE(ItemSkill);

void ItemSkinShop::Describe(Schema<ItemSkinShop>& schema) {
    schema.Required("icon", &ItemSkinShop::icon);
    schema.Required("listBtnBehavior", &ItemSkinShop::listBtnBehavior);
    schema.Required("btnView", &ItemSkinShop::btnView);
    schema.Required("txtVideo", &ItemSkinShop::txtVideo);
    schema.Required("txtCoin", &ItemSkinShop::txtCoin);
    schema.Field("imgBg", &ItemSkinShop::imgBg);
    schema.AfterLoad([](const ItemSkinShop& card) {
        // The buttons are found by the number of their TypeButtonBehavior, so the list must be
        // complete and in the order of that enum.
        if (card.listBtnBehavior.size() != kBehaviourCount) {
            throw Error("a shop card needs {} action buttons", kBehaviourCount);
        }
    });
}

void ItemHat::Describe(Schema<ItemHat>& schema) { schema.Extends<ItemSkinShop>(); }
void ItemSkin::Describe(Schema<ItemSkin>& schema) { schema.Extends<ItemSkinShop>(); }
void ItemPet::Describe(Schema<ItemPet>& schema) { schema.Extends<ItemSkinShop>(); }
void ItemSkill::Describe(Schema<ItemSkill>& schema) { schema.Extends<ItemSkinShop>(); }

void ItemSkinShop::OnFirstFrame() {
    shopCharacter = GameManager::Instance->uiController->ShopCharater;
    // The background may be left out of the content, and is then taken from the view button.
    if (!imgBg) imgBg = btnView->Find<Image>();
    btnView->onClick.Add(this, &ItemSkinShop::OnClickBtnView);
    for (int i = 0; i < static_cast<int>(listBtnBehavior.size()); ++i) {
        // The index is captured by value, so each button keeps its own number after the loop has
        // moved on.
        listBtnBehavior[i]->onClick.Add(this, [this, i] { OnClickBtnBehaviour(i); });
    }
}

// Can be called again at any time: it hides the buttons first and then shows those that fit the
// save. Buy, Remove and OnRewardedVideo end in it to bring the card up to date.
void ItemSkinShop::Init(const DataShop& data) {
    dataShop = data;
    for (const Ref<Button>& button : listBtnBehavior) button->SetActive(false);
    txtCoin->text = std::to_string(dataShop.numberCoinUnlock);
    icon->texture = GetIcon(dataShop.idSkin);
    icon->fit = ImageFit::Contain;

    const auto show = [this](TypeButtonBehavior behavior) {
        listBtnBehavior.at(static_cast<int>(behavior))->SetActive(true);
    };
    if (Save().GetUnlockSkin(Kind(), dataShop.idSkin)) {
        const bool isWorn = Save().GetIdEquipSkin(Kind()) == dataShop.idSkin;
        show(isWorn ? TypeButtonBehavior::REMOVE : TypeButtonBehavior::USE);
        // An owned item offers only wearing or taking off, so the ways to unlock it stay hidden.
        return;
    }
    // The ways to unlock are flags, not a single choice: an item with both COIN and VIDEO shows
    // two buttons.
    if (dataShop.typeUnlock.Has(TypeUnlockSkin::SPIN)) show(TypeButtonBehavior::SPIN);
    if (dataShop.typeUnlock.Has(TypeUnlockSkin::COIN)) show(TypeButtonBehavior::UNLOCK_BY_COIN);
    if (dataShop.typeUnlock.Has(TypeUnlockSkin::VIDEO)) {
        show(TypeButtonBehavior::UNLOCK_BY_VIDEO);
        const int watched = Save().GetNumberWatchVideoSkin(Kind(), dataShop.idSkin);
        // The format comes from a virtual-style hook at run time, hence fmt::runtime; it is given
        // the count so far and the count needed, in that order.
        txtVideo->text = fmt::format(fmt::runtime(VideoFormat()), watched, dataShop.numberVideoUnlock);
    }
}

void ItemSkinShop::OnClickBtnView() {
    SoundManager::GetInstance()->PlaySoundButton();
    Preview();
}

void ItemSkinShop::OnClickBtnBehaviour(int idBehaviour) {
    SoundManager::GetInstance()->PlaySoundButton();
    if (idBehaviour < 0 || idBehaviour >= kBehaviourCount) return;
    switch (static_cast<TypeButtonBehavior>(idBehaviour)) {
        case TypeButtonBehavior::SPIN:
            // The shop closes before the wheel opens.
            shopCharacter->OnBackPressed();
            GameManager::Instance->uiController->OpenLuckyWheel();
            break;
        case TypeButtonBehavior::UNLOCK_BY_COIN: Buy(); break;
        case TypeButtonBehavior::UNLOCK_BY_VIDEO: ActionWatchVideo(); break;
        case TypeButtonBehavior::REMOVE:
            Remove();
            // Taking off changes this card alone, so redrawing it is enough. Use needs no Init
            // here, as each kind ends it with a reload of its shop page, where the card worn
            // before must change too.
            Init(dataShop);
            break;
        case TypeButtonBehavior::USE: Use(); break;
    }
}

void ItemSkinShop::Buy() {
    Profile& profile = *GameManager::Instance->profile;
    // A price equal to the balance is allowed: 500 gold buys an item for 500 and leaves 0. With
    // less, the notice is shown and nothing is changed.
    if (profile.GetGold() < dataShop.numberCoinUnlock) {
        shopCharacter->ActiveNotiNotEnoughtGold(Object());
        return;
    }
    Save().SetUnlockSkin(Kind(), dataShop.idSkin);
    profile.AddGold(-dataShop.numberCoinUnlock, GoldReason());
    // Buying does not put the item on, so the redrawn card goes on to offer USE.
    Init(dataShop);
}

void ItemSkinShop::ActionWatchVideo() {
    WaitingCanvas::GetInstance()->Show("", {}, kWaitingSeconds);
    Run(WatchVideo());
}

// No video is offered: the player is told so, as if none had loaded.
Sequence ItemSkinShop::WatchVideo() {
    const RewardAdStatus status = RewardAdStatus::NoVideoNoInterstitialReward;
    co_await Seconds(kVideoAnswerSeconds);
    if (status == RewardAdStatus::NoVideoNoInterstitialReward) {
        WaitingCanvas::GetInstance()->Hide();
        PopupDialogCanvas::GetInstance()->Show("No Video!");
        Analytics::LogEventByName("Monetize_no_reward");
        Analytics::LogEventByName("Monetize_no_reward_no_interstitial");
    }
}

void ItemSkinShop::OnRewardedVideo(int /*x*/) {
    const int count = Save().GetNumberWatchVideoSkin(Kind(), dataShop.idSkin) + 1;
    // The video just seen is counted in: with 3 needed and 2 saved, the count becomes 3 and the
    // item is unlocked.
    if (count >= dataShop.numberVideoUnlock) Save().SetUnlockSkin(Kind(), dataShop.idSkin);
    // Saved before Init, which reads the number for the label back from the save.
    Save().SetNumberWatchVideoSkin(Kind(), dataShop.idSkin, count);
    Init(dataShop);
}

void ItemSkin::OnRewardedVideo(int x) {
    Log::Info("Watch Video Done");
    ItemSkinShop::OnRewardedVideo(x);
}

void ItemPet::OnRewardedVideo(int x) {
    Log::Info("Watch Video Done");
    ItemSkinShop::OnRewardedVideo(x);
}

void ItemSkill::OnRewardedVideo(int x) {
    Log::Info("Watch Video Done");
    ItemSkinShop::OnRewardedVideo(x);
}

Ref<Texture> ItemHat::GetIcon(int id) const { return Icons().GetIconHat(id); }
Ref<Texture> ItemSkin::GetIcon(int id) const { return Icons().GetIconSkin(id); }
Ref<Texture> ItemPet::GetIcon(int id) const { return Icons().GetIconPet(id); }
Ref<Texture> ItemSkill::GetIcon(int id) const { return Icons().GetIconSkill(id); }

// Trying on changes the figure only. The save stays as it is, so a preview does not count as
// wearing, here and in the other kinds.
void ItemHat::Preview() { shopCharacter->GetSkinChanger().ChangeSkin(TypeEquipment::HAT, dataShop.idSkin); }

// The figure keeps the hat on until another is tried.
void ItemHat::Remove() { Save().SetIdEquipSkin(TypeEquipment::HAT, -1); }

void ItemHat::Use() {
    // Saved before the page is reloaded, since a card compares its id with the saved one to choose
    // between REMOVE and USE.
    Save().SetIdEquipSkin(TypeEquipment::HAT, dataShop.idSkin);
    OnClickBtnView();
    shopCharacter->ReloadLayoutShopHat();
}

void ItemSkin::Preview() { shopCharacter->GetSkinChanger().ChangeSkin(TypeEquipment::SKIN, dataShop.idSkin); }

void ItemSkin::Remove() {
    // The save holds -1 for no skin, while the figure still needs a body to show and gets skin 0.
    Save().SetIdEquipSkin(TypeEquipment::SKIN, -1);
    shopCharacter->GetSkinChanger().ChangeSkin(TypeEquipment::SKIN, 0);
}

void ItemSkin::Use() {
    Save().SetIdEquipSkin(TypeEquipment::SKIN, dataShop.idSkin);
    shopCharacter->GetSkinChanger().ChangeSkin(TypeEquipment::SKIN, dataShop.idSkin);
    GameManager::Instance->uiController->ShopCharater->ReloadLayoutShopSkin();
}

// Pets go through the shop screen itself; the other kinds go through its skin changer.
void ItemPet::Preview() { shopCharacter->ChangePet(dataShop.idSkin); }

void ItemPet::Remove() {
    // The saved pet is cleared before InitPet is asked to set the pet up again.
    Save().SetIdEquipSkin(TypeEquipment::PET, -1);
    shopCharacter->InitPet();
}

void ItemPet::Use() {
    Save().SetIdEquipSkin(TypeEquipment::PET, dataShop.idSkin);
    shopCharacter->ChangePet(dataShop.idSkin);
    shopCharacter->ReloadLayoutShopPet();
}

void ItemSkill::Preview() { shopCharacter->GetSkinChanger().ChangeSkin(TypeEquipment::SKILL, dataShop.idSkin); }

void ItemSkill::Remove() {
    // Unlike the other kinds, a skill is never saved as -1: taking one off puts the default on, in
    // the save and on the figure alike.
    Save().SetIdEquipSkin(TypeEquipment::SKILL, kDefaultSkill);
    shopCharacter->GetSkinChanger().ChangeSkin(TypeEquipment::SKILL, kDefaultSkill);
}

void ItemSkill::Use() {
    Save().SetIdEquipSkin(TypeEquipment::SKILL, dataShop.idSkin);
    shopCharacter->GetSkinChanger().ChangeSkin(TypeEquipment::SKILL, dataShop.idSkin);
    shopCharacter->ReloadLayoutShopSkill();
}

}  // namespace fennick
