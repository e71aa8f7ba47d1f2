#include "engine/ui/button.h"
#include "engine/ui/scrollbar.h"
#include "game/screens/hub/ui_controller.h"
#include "game/screens/shops/ui_shop_event.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/records/player_data_manager.h"
#include "game/shell/records/profile.h"
#include "support/shops_test.h"

namespace fennick {
namespace {

constexpr const char* kMonster = "ChaseUi/Menus/EventShop/Panel/Content/Monster/";

int Gold() { return GameManager::Instance->profile->GetGold(); }
PlayerDataManager& Save() { return *PlayerDataManager::Instance; }

TEST_F(Shops, TheEventShopSellsAMonsterLookOnceAndRefusesToBuyOnCredit) {
    StartInLobby();
    GameManager::Instance->profile->AddGold(1000 - Gold(), "");
    Save().SetUsingCustomImage();
    player.Tap("Event shop");
    RunSeconds(0.4f);
    Screenshot("event_shop_monster");
    player.CheckLayout();
    const Scrollbar& bar = *At<Scrollbar>(std::string(kMonster) + "Scrollbar");
    EXPECT_EQ(bar.GetValue(), 0);
    EXPECT_FALSE(player.CanTouch("Monster/Left"));

    player.Tap("Monster/Right");
    RunSeconds(0.5f);
    EXPECT_NEAR(bar.GetValue(), 1.0f / 3, 0.01f) << "one step of the arrow is one card";
    EXPECT_TRUE(player.CanTouch("Monster/Left"));
    player.Tap("Monster/Left");
    RunSeconds(0.5f);
    EXPECT_NEAR(bar.GetValue(), 0, 0.01f);

    player.Tap("Monster/View/Cards/1/Coin");  // the ghost, for 300
    EXPECT_EQ(Gold(), 700);
    EXPECT_TRUE(Save().CheckUnlockNextbot(0));
    EXPECT_EQ(Save().GetEquipNextbot(), 0);
    EXPECT_FALSE(Save().GetUsingCustomImage()) << "a bought look replaces the player's own picture";
    EXPECT_TRUE(player.CanTouch("Monster/View/Cards/1/Remove"));
    player.Tap("Monster/View/Cards/1/Remove");
    EXPECT_EQ(Save().GetEquipNextbot(), -1);
    EXPECT_TRUE(player.CanTouch("Monster/View/Cards/1/Use"));

    // The star costs 2000: its button shows but does not answer, and a late tap is refused.
    for (int step = 0; step < 3; ++step) {
        player.Tap("Monster/Right");
        RunSeconds(0.5f);
    }
    EXPECT_FALSE(player.CanTouch("Monster/Right")) << "the row ends at its last card";
    const Ref<ShopEventItem> star = At<ShopEventItem>(std::string(kMonster) + "View/Cards/6");
    EXPECT_FALSE(star->btnCoin->interactable);
    star->OnclickBtnCoin();
    EXPECT_EQ(Gold(), 700);
    EXPECT_FALSE(Save().CheckUnlockNextbot(5));

    player.Tap("Monster/View/Cards/5/Video");
    EXPECT_FALSE(Save().CheckUnlockNextbot(4)) << "a video button only sounds";

    player.Tap("Tabs/Skins");
    RunSeconds(0.3f);
    Screenshot("event_shop_skins");
    player.CheckLayout();
    EXPECT_FALSE(player.CanTouch("Skins/View/Cards/1/Use")) << "the own skin, worn, can be neither worn nor taken off";
    EXPECT_FALSE(player.CanTouch("Skins/View/Cards/1/Remove"));
    player.Tap("Skins/View/Cards/2/Coin");
    EXPECT_EQ(Gold(), 200);
    EXPECT_EQ(Save().GetIdEquipSkin(TypeEquipment::SKIN), 1);
    EXPECT_TRUE(player.CanTouch("Skins/View/Cards/1/Use")) << "the other cards follow";

    player.Tap("EventShop/Panel/Close");
    RunSeconds(0.4f);
    EXPECT_TRUE(player.CanTouch("PLAY"));
}

}  // namespace
}  // namespace fennick
