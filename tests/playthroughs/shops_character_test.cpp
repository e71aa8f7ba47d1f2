#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "game/characters/camera/camera_controller.h"
#include "game/data/shop/type_equipment.h"
#include "game/screens/hub/ui_controller.h"
#include "game/screens/shops/shop_character.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/records/player_data_manager.h"
#include "game/shell/records/profile.h"
#include "support/shops_test.h"

namespace fennick {
namespace {

int Gold() { return GameManager::Instance->profile->GetGold(); }
PlayerDataManager& Save() { return *PlayerDataManager::Instance; }
bool MainCameraIsFlat() { return GameManager::Instance->mainCamera->camera->orthographic; }

void OpenWardrobe(Shops& test, int gold) {
    test.StartInLobby();
    GameManager::Instance->profile->AddGold(gold - Gold(), "");
    test.player.Tap("Wardrobe");
    test.RunSeconds(0.4f);
}

TEST_F(Shops, TheWardrobeSellsAHatThatTheFigureThenWears) {
    OpenWardrobe(*this, 399);
    Screenshot("wardrobe_hats");
    player.CheckLayout();
    EXPECT_TRUE(MainCameraIsFlat());
    ASSERT_TRUE(player.Sees("200"));

    player.Tap("Hats/View/Pages/1/2/Coin");  // the propeller, for 400
    EXPECT_TRUE(player.Sees("Not enough gold!"));
    EXPECT_FALSE(Save().GetUnlockSkin(TypeEquipment::HAT, 1));
    EXPECT_EQ(Gold(), 399);
    Screenshot("wardrobe_short");
    player.Tap("NotEnoughGold");
    EXPECT_FALSE(player.Sees("Not enough gold!"));

    // The party hat, for 200, is the one that a fresh save counts as worn.
    player.Tap("Hats/View/Pages/1/1/Coin");
    EXPECT_EQ(Gold(), 199);
    ASSERT_TRUE(Save().GetUnlockSkin(TypeEquipment::HAT, 0));
    player.Tap("Hats/View/Pages/1/1/Remove");
    EXPECT_EQ(Save().GetIdEquipSkin(TypeEquipment::HAT), -1);
    player.Tap("Hats/View/Pages/1/1/Use");
    EXPECT_EQ(Save().GetIdEquipSkin(TypeEquipment::HAT), 0);
    EXPECT_TRUE(player.CanTouch("Hats/View/Pages/1/1/Remove"));
    Screenshot("wardrobe_worn");

    player.Tap("CharacterShop/Panel/Close");
    RunSeconds(0.4f);
    EXPECT_FALSE(MainCameraIsFlat());
    EXPECT_TRUE(player.CanTouch("PLAY"));

    Restart();
    StartInLobby();
    EXPECT_EQ(Save().GetIdEquipSkin(TypeEquipment::HAT), 0) << "the hat is still worn after a restart";
    EXPECT_EQ(Gold(), 199);
}

}  // namespace
}  // namespace fennick
