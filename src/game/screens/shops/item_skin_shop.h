/*
 * Shares the widgets, click handlers and purchase steps of a shop card among four kinds of item.
 * The base declares the flow, and each kind supplies its equipment type, icon, gold reason and the
 * steps that preview, wear or take off the item. A tab refills its cards through Init, so one card
 * may show different entries in its life. A new kind must implement all six pure virtual methods
 * before it can be created.
 */
#pragma once

#include <string_view>
#include <vector>

#include "base/enum.h"
#include "base/event.h"
#include "engine/scene/component.h"
#include "game/data/shop/data_shop_skin.h"
#include "game/data/shop/type_equipment.h"

namespace fennick {

class Button;
class Image;
class ShopCharacter;
class Text;
class Texture;

/// The places of a card's action buttons.
NAMED_ENUM(TypeButtonBehavior, SPIN, UNLOCK_BY_COIN, UNLOCK_BY_VIDEO, REMOVE, USE);

/// One item of the character shop: what it looks like, and the ways to get it, wear it or take it off.
class ItemSkinShop : public Component {
public:
    static void Describe(Schema<ItemSkinShop>& schema);

    // Runs again on the same card each time its tab is filled or reloaded, so an override must
    // cope with a card that is already set up.
    virtual void Init(const DataShop& data);
    /// Shows the item on the preview without wearing it.
    virtual void OnClickBtnView();
    virtual void OnClickBtnBehaviour(int idBehaviour);
    /// A video that was watched to the end. Nothing offers one yet.
    virtual void OnRewardedVideo(int x);

    Ref<Image> icon;
    /// By `TypeButtonBehavior`.
    std::vector<Ref<Button>> listBtnBehavior;
    Ref<Button> btnView;
    Ref<Text> txtVideo;
    Ref<Text> txtCoin;
    Ref<Image> imgBg;
    // Held by value, so the card has an entry of its own and not a pointer into the catalogue.
    DataShop dataShop;
    Ref<ShopCharacter> shopCharacter;

protected:
    virtual TypeEquipment Kind() const = 0;
    virtual Ref<Texture> GetIcon(int id) const = 0;
    // Returns a view, so the text must outlive the call; the kinds return string literals, which
    // last for the whole run.
    virtual std::string_view GoldReason() const = 0;
    // With 1 and 3 as its two values this reads "Get 1/3". ItemSkill drops the word and reads
    // "1/3".
    virtual std::string_view VideoFormat() const { return "Get {0}/{1}"; }
    /// What the preview shows of this item.
    virtual void Preview() = 0;
    virtual void Remove() = 0;
    virtual void Use() = 0;

private:
    void OnFirstFrame() override;
    void Buy();
    void ActionWatchVideo();
    Sequence WatchVideo();
};

// The one kind that leaves OnRewardedVideo to the base.
class ItemHat : public ItemSkinShop {
public:
    static void Describe(Schema<ItemHat>& schema);

protected:
    TypeEquipment Kind() const override { return TypeEquipment::HAT; }
    Ref<Texture> GetIcon(int id) const override;
    std::string_view GoldReason() const override { return "shop_skin_hat"; }
    void Preview() override;
    void Remove() override;
    void Use() override;
};

class ItemSkin : public ItemSkinShop {
public:
    static void Describe(Schema<ItemSkin>& schema);
    void OnRewardedVideo(int x) override;

protected:
    TypeEquipment Kind() const override { return TypeEquipment::SKIN; }
    Ref<Texture> GetIcon(int id) const override;
    std::string_view GoldReason() const override { return "shop_skin"; }
    void Preview() override;
    void Remove() override;
    void Use() override;
};

class ItemPet : public ItemSkinShop {
public:
    static void Describe(Schema<ItemPet>& schema);
    void OnRewardedVideo(int x) override;

protected:
    TypeEquipment Kind() const override { return TypeEquipment::PET; }
    Ref<Texture> GetIcon(int id) const override;
    std::string_view GoldReason() const override { return "shop_pet"; }
    void Preview() override;
    void Remove() override;
    void Use() override;
};

class ItemSkill : public ItemSkinShop {
public:
    static void Describe(Schema<ItemSkill>& schema);
    void OnRewardedVideo(int x) override;

protected:
    TypeEquipment Kind() const override { return TypeEquipment::SKILL; }
    Ref<Texture> GetIcon(int id) const override;
    std::string_view GoldReason() const override { return "shop_skill"; }
    std::string_view VideoFormat() const override { return "{0}/{1}"; }
    void Preview() override;
    void Remove() override;
    void Use() override;
};

}  // namespace fennick
