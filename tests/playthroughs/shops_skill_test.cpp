/*
 * Checks the lobby's booster shop, from the level at which it appears to the turns it sells. The
 * first test compares the lobby below that level with one above it, and looks at the rows of a
 * player who has no gold. The second buys turns until the gold is gone, then reads the same counts
 * after a restart and on the buttons inside a level. Both rely on each skill starting with one
 * free turn.
 */
#include "engine/ui/text.h"
#include "game/screens/hub/ui_controller.h"
#include "game/screens/shops/ui_skill_shop.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/records/profile.h"
#include "game/weapons/boosters/skill_manager.h"
#include "support/shops_test.h"

namespace fennick {
namespace {

// The lowest level with the shop in the lobby; the first test also starts one below it, at 2,
// where the button cannot be touched.
constexpr int kShopsLevel = 3;
constexpr int kNamedLevel = 4;

int Gold() { return GameManager::Instance->profile->GetGold(); }

/// Into the lobby of a player who has reached the shops, with this much gold.
void StartWithGold(Shops& test, int gold) {
    // Saved before the lobby starts, so that the lobby already finds the level when it decides
    // what to offer.
    Shops::SaveDisplayLevel(kShopsLevel);
    test.StartInLobby();
    // Adds only the difference, so the player ends with exactly this much whatever the save held.
    GameManager::Instance->profile->AddGold(gold - Gold(), "");
}

TEST_F(Shops, TheLobbyOffersTheBoosterShopFromTheThirdLevel) {
    SaveDisplayLevel(kShopsLevel - 1);
    StartInLobby();
    EXPECT_FALSE(player.CanTouch("Boosters"));

    Restart();
    SaveDisplayLevel(kNamedLevel);
    StartInLobby();
    Screenshot("skill_shop_lobby");
    ScreenshotEachShape("skill_shop_lobby");
    player.CheckLayout();
    player.Tap("Boosters");
    RunSeconds(0.4f);
    Screenshot("skill_shop_fresh");
    ScreenshotEachShape("skill_shop_fresh");
    player.CheckLayout();
    for (const char* skill : {"Invisible", "Vision", "Freeze", "Speed"}) {
        const std::string row = std::string("ChaseUi/Popups/SkillShop/Panel/Content/") + skill;
        EXPECT_EQ(At<Text>(row + "/Turns/Label")->text, "1") << skill << " starts with one free turn";
        // Gold decides which of the two buttons a row offers: without enough for a turn, Watch
        // takes the place of Buy.
        EXPECT_TRUE(player.CanTouch(row + "/Watch")) << "with no gold, " << skill << " offers a video";
        EXPECT_FALSE(player.CanTouch(row + "/Buy"));
    }
    player.Tap("Content/Speed/Watch");
    EXPECT_EQ(SkillManager::GetSkillTurn(Skills::Speed), 1) << "a video grants nothing";
    player.Tap("SkillShop/Panel/Close");
    RunSeconds(0.4f);
    EXPECT_FALSE(Game().uiController->UISkillShop->IsShow());
    EXPECT_TRUE(player.CanTouch("PLAY"));
}

TEST_F(Shops, TurnsAreBoughtForGoldUntilItRunsShortAndLastIntoTheLevel) {
    // Enough for exactly two turns at 500 each, so the second purchase brings the gold to 0.
    StartWithGold(*this, 1000);
    player.Tap("Boosters");
    player.Tap("Content/Speed/Buy");
    EXPECT_EQ(Gold(), 500);
    EXPECT_TRUE(player.Sees("2")) << "the counter shows the bought turn at once";
    player.Tap("Content/Freeze/Buy");
    EXPECT_EQ(Gold(), 0);
    Screenshot("skill_shop_spent");
    for (const char* skill : {"Invisible", "Vision", "Freeze", "Speed"}) {
        EXPECT_FALSE(player.CanTouch(std::string("SkillShop/Panel/Content/") + skill + "/Buy")) << skill;
    }

    // A tap that was already on its way when the gold ran out.
    const Ref<SkillShopItem> speed = At<SkillShopItem>("ChaseUi/Popups/SkillShop/Panel/Content/Speed");
    // Calls the handler itself, since the Buy button can no longer be touched; the handler has to
    // check the gold again.
    speed->OnClickBtnCoin();
    EXPECT_EQ(Gold(), 0) << "nothing is bought on credit";
    // One free turn and one bought make two, and the refused tap adds none.
    EXPECT_EQ(SkillManager::GetSkillTurn(Skills::Speed), 2);

    Restart();
    StartInLobby();
    player.Tap("Boosters");
    EXPECT_EQ(At<Text>("ChaseUi/Popups/SkillShop/Panel/Content/Speed/Turns/Label")->text, "2");
    EXPECT_EQ(At<Text>("ChaseUi/Popups/SkillShop/Panel/Content/Freeze/Turns/Label")->text, "2");
    // Nothing was bought for Vision, so its single free turn shows that a purchase counts for its
    // own skill alone.
    EXPECT_EQ(At<Text>("ChaseUi/Popups/SkillShop/Panel/Content/Vision/Turns/Label")->text, "1");
    player.Tap("SkillShop/Panel/Close");
    Play();
    const Ref<SceneObject> turns = Game().uiController->CanvasController->FindChild("**/Boosters/Speed/Turns/Count");
    // Stops the test here if the label is not found, as the next line reads through it.
    ASSERT_TRUE(turns);
    EXPECT_EQ(turns->Find<Text>()->text, "2") << "the level's booster buttons read the same turns";
}

}  // namespace
}  // namespace fennick
