/*
 * Runs a shop screen whose tabs each hold a row of cards. UiShopEvent opens one tab at a time, the
 * tab hands item i of its data list to card i, and the card chooses its buttons from what the
 * player owns and wears. Ownership and the worn item live in the player's save, gold in the
 * profile, and video counts in the preferences, so a card keeps only its item's data. A card
 * reflects those records as they stood at its last Init, so a change made elsewhere shows up after
 * a Refresh or a new Init.
 */
#include "game/screens/shops/ui_shop_event.h"

#include <cmath>

#include "engine/render/texture.h"
#include "engine/scene/schema.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/text.h"
#include "game/data/shop/data_texture.h"
#include "game/screens/base/tab_face.h"
#include "game/screens/hub/ui_controller.h"
#include "game/screens/lobby/ui_main_lobby.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/records/player_data_manager.h"
#include "game/shell/records/profile.h"
#include "game/shell/sound/sound_manager.h"
#include "platform/preferences.h"

namespace fennick {
namespace {

constexpr float kArrowSeconds = 0.4f;
/// How many cards a tab shows at once.
constexpr int kCardsInView = 3;
// The scroll value runs from 0 to 1. These margins hide an arrow when the row is within a
// hundredth of its end, so a value such as 0.995 already counts as the last card.
constexpr float kArrowShownFrom = 0.01f;
constexpr float kArrowShownUntil = 0.99f;

PlayerDataManager& Save() { return *PlayerDataManager::Instance; }
Profile& Gold() { return *GameManager::Instance->profile; }

// An Id of 7 gives "NextbotVideo7" here and "SkinVideo7" below. The prefixes keep the counts apart
// when an item on each tab has the same Id. Changing either text would lose the progress players
// have stored under it.
std::string NextbotVideoKey(int id) { return fmt::format("NextbotVideo{}", id); }
std::string SkinVideoKey(int id) { return fmt::format("SkinVideo{}", id); }

}  // namespace

// ShopEventItem and ShopEventTab have pure virtual methods and cannot be created, so their
// concrete subclasses are listed instead.
CONTENT_TYPE(ShopEventData);
CONTENT_TYPE(ShopEventNextbotItem);
CONTENT_TYPE(ShopEventSkinItem);
CONTENT_TYPE(TabNextbot);
CONTENT_TYPE(TabBlocky);
CONTENT_TYPE(UiShopEvent);

void ItemEventData::Describe(Schema<ItemEventData>& schema) {
    schema.Required("Id", &ItemEventData::Id);
    schema.Field("goldPrice", &ItemEventData::goldPrice);
    schema.Field("videoPrice", &ItemEventData::videoPrice);
    schema.Field("UnlockType", &ItemEventData::UnlockType);
}

void ShopEventData::Describe(Schema<ShopEventData>& schema) {
    schema.Field("nextbotDatas", &ShopEventData::nextbotDatas);
    schema.Field("blockyDatas", &ShopEventData::blockyDatas);
}

void ShopEventItem::Describe(Schema<ShopEventItem>& schema) {
    schema.Required("icon", &ShopEventItem::icon);
    schema.Required("btnVideo", &ShopEventItem::btnVideo);
    schema.Required("txtVideo", &ShopEventItem::txtVideo);
    schema.Required("btnCoin", &ShopEventItem::btnCoin);
    schema.Required("txtCoin", &ShopEventItem::txtCoin);
    schema.Required("btnUse", &ShopEventItem::btnUse);
    schema.Required("btnRemove", &ShopEventItem::btnRemove);
    schema.Field("OnEquip", &ShopEventItem::OnEquip);
    schema.Field("OnUnequip", &ShopEventItem::OnUnequip);
}

void ShopEventNextbotItem::Describe(Schema<ShopEventNextbotItem>& schema) { schema.Extends<ShopEventItem>(); }
void ShopEventSkinItem::Describe(Schema<ShopEventSkinItem>& schema) { schema.Extends<ShopEventItem>(); }

void ShopEventItem::OnFirstFrame() {
    btnCoin->onClick.Add(this, &ShopEventItem::OnclickBtnCoin);
    btnVideo->onClick.Add(this, &ShopEventItem::OnClickBtnVideo);
    btnUse->onClick.Add(this, &ShopEventItem::OnClickBtnEquip);
    btnRemove->onClick.Add(this, &ShopEventItem::OnClickBtnUnequip);
}

void ShopEventItem::Init(const ItemEventData& data) {
    // Must come first: IsOwned, IsWorn, CanTakeOff and GetWatched take their Id from itemData, and
    // would otherwise answer for the item the card held before.
    itemData = data;
    icon->fit = ImageFit::Contain;
    if (IsOwned()) {
        btnCoin->SetActive(false);
        btnVideo->SetActive(false);
        btnUse->SetActive(!IsWorn());
        // A worn item that cannot be taken off, such as skin 0, shows neither the use button nor
        // the remove button.
        btnRemove->SetActive(IsWorn() && CanTakeOff());
    } else {
        btnUse->SetActive(false);
        btnRemove->SetActive(false);
        btnCoin->SetActive(itemData.UnlockType == EventUnlockType::COIN);
        btnVideo->SetActive(itemData.UnlockType == EventUnlockType::VIDEO);
    }
    btnCoin->interactable = Gold().GetGold() >= itemData.goldPrice;
    txtCoin->text = fmt::format("{0}", itemData.goldPrice);
    // With 2 videos watched out of 5, the text reads "2/5".
    txtVideo->text = fmt::format("{0}/{1}", GetWatched(), itemData.videoPrice);
}

void ShopEventItem::OnclickBtnCoin() {
    // The button's state dates from the last Init, and gold may have been spent on another card
    // since then, so the balance is checked again here.
    if (Gold().GetGold() < itemData.goldPrice) {
        btnCoin->interactable = false;
        return;
    }
    // The price is taken before the item is granted, and OnEquip is raised last, so its listeners
    // find the gold, the unlock and the worn item already updated.
    Gold().AddGold(-itemData.goldPrice, "event_shop_item");
    UnlockEventItem();
    EquipEventItem();
    OnEquip.Raise();
    SoundManager::GetInstance()->PlaySoundButton();
}

void ShopEventItem::OnClickBtnVideo() { SoundManager::GetInstance()->PlaySoundButton(); }

// Ownership is not checked here. The rule rests on Init, which shows this button only on an owned
// item that is not worn.
void ShopEventItem::OnClickBtnEquip() {
    EquipEventItem();
    OnEquip.Raise();
}

void ShopEventItem::OnClickBtnUnequip() {
    UnequipEventItem();
    OnUnequip.Raise();
}

bool ShopEventNextbotItem::IsOwned() const { return Save().CheckUnlockNextbot(itemData.Id); }
bool ShopEventNextbotItem::IsWorn() const { return Save().GetEquipNextbot() == itemData.Id; }
int ShopEventNextbotItem::GetWatched() const { return Preferences::GetInt(NextbotVideoKey(itemData.Id)); }

void ShopEventNextbotItem::UnlockEventItem() { Save().SetUnlockNextbot(itemData.Id); }

// A look bought here takes the place of the player's own picture.
void ShopEventNextbotItem::EquipEventItem() {
    Save().SetEquipNextbot(itemData.Id);
    // The custom image is dropped only on equipping; taking a look off does not bring it back.
    if (Save().GetUsingCustomImage()) Save().UnsetUsingCustomImage();
}

// IsWorn compares the saved Id with the card's, so -1 stands for no look at all and must not be
// used as an item's Id.
void ShopEventNextbotItem::UnequipEventItem() { Save().SetEquipNextbot(-1); }

// The new count is saved before it is compared with the price, so partial progress is kept. With a
// videoPrice of 3, the first two calls store 1 and 2 and return; the third stores 3, then unlocks
// and equips the look.
void ShopEventNextbotItem::OnWatchVideo() {
    const int watched = GetWatched() + 1;
    Preferences::SetInt(NextbotVideoKey(itemData.Id), watched);
    if (watched < itemData.videoPrice) return;
    UnlockEventItem();
    EquipEventItem();
}

void ShopEventSkinItem::Init(const ItemEventData& data) {
    // Reads data.Id rather than itemData.Id, because itemData still describes the previous item
    // until the base Init below copies the new one.
    icon->texture = Save().dataTexture->GetIconSkin(data.Id);
    ShopEventItem::Init(data);
}

bool ShopEventSkinItem::IsOwned() const { return Save().GetUnlockSkin(TypeEquipment::SKIN, itemData.Id); }
bool ShopEventSkinItem::IsWorn() const { return Save().GetIdEquipSkin(TypeEquipment::SKIN) == itemData.Id; }
int ShopEventSkinItem::GetWatched() const { return Preferences::GetInt(SkinVideoKey(itemData.Id)); }

void ShopEventSkinItem::UnlockEventItem() { Save().SetUnlockSkin(TypeEquipment::SKIN, itemData.Id); }
void ShopEventSkinItem::EquipEventItem() { Save().SetIdEquipSkin(TypeEquipment::SKIN, itemData.Id); }
// Skin 0 is the fallback, so taking off a skin means wearing that one. CanTakeOff refuses it for
// skin 0 itself, where this would change nothing.
void ShopEventSkinItem::UnequipEventItem() { Save().SetIdEquipSkin(TypeEquipment::SKIN, 0); }

void ShopEventSkinItem::OnWatchVideo() {
    const int watched = GetWatched() + 1;
    Preferences::SetInt(SkinVideoKey(itemData.Id), watched);
    if (watched < itemData.videoPrice) return;
    UnlockEventItem();
    EquipEventItem();
}

void ShopEventTab::Describe(Schema<ShopEventTab>& schema) {
    schema.Required("shopItems", &ShopEventTab::shopItems);
    schema.Required("data", &ShopEventTab::data);
    schema.Required("scrollBar", &ShopEventTab::scrollBar);
    schema.Required("arrowLeft", &ShopEventTab::arrowLeft);
    schema.Required("arrowRight", &ShopEventTab::arrowRight);
    schema.Operation("Refresh", &ShopEventTab::Refresh);
}

void TabNextbot::Describe(Schema<TabNextbot>& schema) { schema.Extends<ShopEventTab>(); }
void TabBlocky::Describe(Schema<TabBlocky>& schema) { schema.Extends<ShopEventTab>(); }

const std::vector<ItemEventData>& TabNextbot::GetDatas() const { return data->nextbotDatas; }
const std::vector<ItemEventData>& TabBlocky::GetDatas() const { return data->blockyDatas; }

void ShopEventTab::OnFirstFrame() {
    scrollBar->onValueChanged.Add(this, &ShopEventTab::OnScrollBarChangeValue);
    arrowRight->onClick.Add(this, &ShopEventTab::OnClickBtnArrowRight);
    arrowLeft->onClick.Add(this, &ShopEventTab::OnClickBtnArrowLeft);
    // The listener hears only of later changes, so the arrows are matched to the starting position
    // by hand.
    OnScrollBarChangeValue(scrollBar->GetValue());
}

void ShopEventTab::Init() {
    scrollBar->SetValue(0);
    // Called directly so that the arrows are right even when the bar already stood at 0.
    OnScrollBarChangeValue(0);
    Refresh();
}

void ShopEventTab::Refresh() {
    const std::vector<ItemEventData>& datas = GetDatas();
    // Checked before any card is touched. Surplus items are allowed but not shown: with 8 items
    // and 6 cards, the last two items have no card.
    if (datas.size() < shopItems.size()) throw Error("the event shop has more cards than items");
    for (size_t i = 0; i < shopItems.size(); ++i) shopItems[i]->Init(datas[i]);
}

void ShopEventTab::OnScrollBarChangeValue(float value) {
    arrowLeft->SetActive(value > kArrowShownFrom);
    arrowRight->SetActive(value < kArrowShownUntil);
}

void ShopEventTab::OnClickBtnArrowRight() {
    // Counts the positions the row can move through: 7 cards with 3 in view give 4 steps of 0.25.
    // The size is cast to int before the subtraction, since an unsigned result would wrap round
    // with fewer than three cards.
    const float steps = static_cast<float>(static_cast<int>(shopItems.size()) - kCardsInView);
    // With three cards or fewer there is nowhere to slide, and the division below would be by zero
    // or a negative number.
    if (steps <= 0) return;
    // With 4 steps, a value of 0.5 floors to step 2, and the target is 3 / 4 = 0.75. At 1.0 the
    // sum gives 1.25, which is cut back to 1.
    TweenTo(std::min((std::floor(scrollBar->GetValue() * steps) + 1) / steps, 1.0f));
}

void ShopEventTab::OnClickBtnArrowLeft() {
    const float steps = static_cast<float>(static_cast<int>(shopItems.size()) - kCardsInView);
    if (steps <= 0) return;
    // With 4 steps, a value of 0.5 goes to 1 / 4 = 0.25, and 0 would give -0.25, which is raised
    // to 0.
    TweenTo(std::max((std::floor(scrollBar->GetValue() * steps) - 1) / steps, 0.0f));
}

void ShopEventTab::TweenTo(float value) {
    // A slide still under way is stopped first, or two tweens would write different values to the
    // same bar.
    currentTween.Kill();
    const Ref<Scrollbar> bar = scrollBar;
    currentTween = Tweens::To(
        bar, [bar] { return bar->GetValue(); }, [bar](float v) { bar->SetValue(v); }, value, kArrowSeconds);
}

void UiShopEvent::Describe(Schema<UiShopEvent>& schema) {
    schema.Extends<UICanvas>();
    schema.Required("tabs", &UiShopEvent::tabs);
    schema.Required("btnBack", &UiShopEvent::btnBack);
    schema.Required("btnTabs", &UiShopEvent::btnTabs);
    schema.Operation("OnClickBtnBack", &UiShopEvent::OnClickBtnBack);
}

void UiShopEvent::OnFirstFrame() {
    btnBack->onClick.Add(this, &UiShopEvent::OnClickBtnBack);
    for (int i = 0; i < static_cast<int>(btnTabs.size()); ++i) {
        // The index is captured by value, so each button keeps its own after the loop has moved
        // on.
        btnTabs[i]->onClick.Add(this, [this, i] { OnClickBtnTab(i); });
    }
}

void UiShopEvent::Init() {
    for (const Ref<ShopEventTab>& tab : tabs) tab->Init();
    OnClickBtnTab(0);
}

// Button i opens tab i, so both lists must be in the same order. Init runs on every opening, which
// puts the row back at its first card and picks up purchases made since.
void UiShopEvent::OnClickBtnTab(int index) {
    for (size_t i = 0; i < btnTabs.size() && i < tabs.size(); ++i) tabs[i]->SetActive(false);
    tabs.at(index)->Init();
    tabs.at(index)->SetActive(true);
    for (size_t i = 0; i < btnTabs.size(); ++i) {
        btnTabs[i]->Find<TabFace>()->SetOpen(static_cast<int>(i) == index);
    }
}

void UiShopEvent::OnClickBtnBack() {
    OnBackPressed();
    GameManager::Instance->uiController->UiMainLobby->Object().SetActive(true);
    SoundManager::GetInstance()->PlaySoundButton();
}

}  // namespace fennick
