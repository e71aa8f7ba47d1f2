#include "game/data/shop/data_shop_skin.h"
#include "game/data/shop/type_equipment.h"
#include "game/screens/hub/ui_controller.h"
#include "game/screens/shops/shop_character.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/records/player_data_manager.h"
#include "support/shops_test.h"

namespace fennick {
namespace {

constexpr int kGiftLevel = 2;

int GetGold() { return PlayerDataManager::Instance->GetGold(); }

/// How many skins and hats of the wardrobe the player owns.
int CountOwned() {
    const DataShopSkin& shop = *GameManager::Instance->uiController->ShopCharater->dataShopSkin;
    int owned = 0;
    for (const auto& [items, type] :
         {std::pair{&shop.listDataShopSkins, TypeEquipment::SKIN}, {&shop.listDataShopHats, TypeEquipment::HAT}}) {
        for (const DataShop& item : *items) owned += PlayerDataManager::Instance->GetUnlockSkin(type, item.idSkin);
    }
    return owned;
}

/// Every skin and hat, as a save of a player who has bought the whole wardrobe.
void OwnTheWardrobe() {
    const DataShopSkin& shop = *GameManager::Instance->uiController->ShopCharater->dataShopSkin;
    for (const DataShop& item : shop.listDataShopSkins)
        PlayerDataManager::Instance->SetUnlockSkin(TypeEquipment::SKIN, item.idSkin);
    for (const DataShop& item : shop.listDataShopHats)
        PlayerDataManager::Instance->SetUnlockSkin(TypeEquipment::HAT, item.idSkin);
}

TEST_F(Shops, TheLobbysGiftBoxOpensOnceEachTimeTheLobbyShows) {
    SaveDisplayLevel(kGiftLevel);
    StartInLobby();
    ASSERT_TRUE(player.WaitToSee("Gift box"));
    Screenshot("rewards_gift_box_lobby");
    ScreenshotEachShape("rewards_gift_box_lobby");
    player.CheckLayout();

    // The first box of a lobby holds something to wear that the player lacks.
    const int ownedBefore = CountOwned();
    const int goldBefore = GetGold();
    player.Tap("GiftBox");
    ASSERT_TRUE(player.WaitToSee("NEW REWARD!")) << "the first box opened no popup";
    RunSeconds(0.5f);
    Screenshot("rewards_gift_box_item");
    player.CheckLayout();
    EXPECT_EQ(CountOwned(), ownedBefore + 1);
    player.Tap("CLAIM");
    RunSeconds(0.5f);
    EXPECT_EQ(GetGold(), goldBefore) << "a box with an item pays no gold";
    EXPECT_TRUE(player.CanTouch("PLAY"));
    EXPECT_FALSE(player.CanTouch("GiftBox")) << "the box is opened once a showing";
    EXPECT_FALSE(player.Sees("Gift box"));
    Screenshot("rewards_gift_box_opened");

    // With the whole wardrobe owned, the next lobby's box holds gold, and is gone again once it has paid.
    OwnTheWardrobe();
    Restart();
    SaveDisplayLevel(kGiftLevel);
    StartInLobby();
    ASSERT_TRUE(player.WaitToSee("Gift box")) << "a new showing of the lobby brings a new box";
    const int before = GetGold();
    player.Tap("GiftBox");
    RunSeconds(0.5f);
    const int paid = GetGold() - before;
    EXPECT_TRUE(paid >= 200 && paid <= 999) << paid;
    EXPECT_FALSE(player.Sees("NEW REWARD!"));
    EXPECT_FALSE(player.CanTouch("GiftBox"));
    RunSeconds(1);
    EXPECT_EQ(GetGold(), before + paid) << "nothing more is paid";
}

}  // namespace
}  // namespace fennick
