#pragma once

#include <vector>

#include "base/enum.h"
#include "engine/scene/assets.h"
#include "engine/tween/tween.h"
#include "game/screens/base/ui_canvas.h"

namespace fennick {

class Button;
class Image;
class Scrollbar;
class Text;

NAMED_ENUM(EventUnlockType, COIN, VIDEO);

/// One item of the event shop.
struct ItemEventData {
    static void Describe(Schema<ItemEventData>& schema);

    /// A monster look, or a skin on the skins' tab.
    int Id = 0;
    int goldPrice = 0;
    int videoPrice = 0;
    EventUnlockType UnlockType = EventUnlockType::COIN;
};

/// What the event shop sells, by tab.
class ShopEventData : public DataAsset {
public:
    static void Describe(Schema<ShopEventData>& schema);

    std::vector<ItemEventData> nextbotDatas;
    std::vector<ItemEventData> blockyDatas;
};

/// A card of the event shop: bought with gold or videos, then worn or taken off.
class ShopEventItem : public Component {
public:
    static void Describe(Schema<ShopEventItem>& schema);

    virtual void Init(const ItemEventData& data);
    /// Refused while the gold is short of the price, so that a second quick tap cannot buy on credit.
    void OnclickBtnCoin();
    /// The video buttons of these screens request no ad.
    void OnClickBtnVideo();
    void OnClickBtnEquip();
    void OnClickBtnUnequip();
    virtual void UnlockEventItem() {}
    virtual void EquipEventItem() {}
    virtual void UnequipEventItem() {}
    /// A video watched toward the item. Nothing offers one yet.
    virtual void OnWatchVideo() {}

    Ref<Image> icon;
    Ref<Button> btnVideo;
    Ref<Text> txtVideo;
    Ref<Button> btnCoin;
    Ref<Text> txtCoin;
    Ref<Button> btnUse;
    Ref<Button> btnRemove;
    ItemEventData itemData;
    Event<> OnEquip;
    Event<> OnUnequip;

protected:
    void OnFirstFrame() override;
    virtual bool IsOwned() const = 0;
    virtual bool IsWorn() const = 0;
    virtual bool CanTakeOff() const { return true; }
    virtual int GetWatched() const = 0;
};

/// A look for the monster role; one at most is worn.
class ShopEventNextbotItem : public ShopEventItem {
public:
    static void Describe(Schema<ShopEventNextbotItem>& schema);

    void UnlockEventItem() override;
    void EquipEventItem() override;
    void UnequipEventItem() override;
    void OnWatchVideo() override;

protected:
    bool IsOwned() const override;
    bool IsWorn() const override;
    int GetWatched() const override;
};

/// A skin of the character.
class ShopEventSkinItem : public ShopEventItem {
public:
    static void Describe(Schema<ShopEventSkinItem>& schema);

    void Init(const ItemEventData& data) override;
    void UnlockEventItem() override;
    void EquipEventItem() override;
    void UnequipEventItem() override;
    void OnWatchVideo() override;

protected:
    bool IsOwned() const override;
    bool IsWorn() const override;
    /// The character's own skin is always there to fall back on.
    bool CanTakeOff() const override { return itemData.Id != 0; }
    int GetWatched() const override;
};

/// A tab of the event shop: a row of cards that slides, with arrows that step one card at a time.
class ShopEventTab : public Component {
public:
    static void Describe(Schema<ShopEventTab>& schema);

    virtual void Init();
    /// Sets the cards up again where the row stands.
    void Refresh();
    void OnScrollBarChangeValue(float value);
    void OnClickBtnArrowRight();
    void OnClickBtnArrowLeft();

    std::vector<Ref<ShopEventItem>> shopItems;
    Ref<ShopEventData> data;
    Ref<Scrollbar> scrollBar;
    Ref<Button> arrowLeft;
    Ref<Button> arrowRight;
    Tween currentTween;

protected:
    virtual const std::vector<ItemEventData>& GetDatas() const = 0;

private:
    void OnFirstFrame() override;
    void TweenTo(float value);
};

class TabNextbot : public ShopEventTab {
public:
    static void Describe(Schema<TabNextbot>& schema);

protected:
    const std::vector<ItemEventData>& GetDatas() const override;
};

class TabBlocky : public ShopEventTab {
public:
    static void Describe(Schema<TabBlocky>& schema);

protected:
    const std::vector<ItemEventData>& GetDatas() const override;
};

/// The event shop: monster looks and skins.
class UiShopEvent : public UICanvas {
public:
    static void Describe(Schema<UiShopEvent>& schema);

    void Init();
    void OnClickBtnTab(int index);
    void OnClickBtnBack();

    std::vector<Ref<ShopEventTab>> tabs;
    Ref<Button> btnBack;
    std::vector<Ref<Button>> btnTabs;

private:
    void OnFirstFrame() override;
};

}  // namespace fennick
