/*
 * Taps the bonus buttons shown in the countdown before a level, and checks what a tap gives, how
 * long it lasts and what the save keeps. The first test follows a bonus from fresh to used,
 * through a restart, and back to fresh once its saved record is deleted. The second destroys a
 * bonus and checks that the state's list of actions shrinks with it.
 */
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/characters/actor/character.h"
#include "game/screens/bonuses/bonus.h"
#include "game/shell/flow/game_fsm.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/state/fsm_state.h"
#include "game/world/collectibles/collector.h"
#include "platform/preferences.h"
#include "support/shops_test.h"

namespace fennick {
namespace {

// ObjectAt and At are given this full path, while the player's taps use a shorter tail such as
// Bonuses/Eye.
constexpr const char* kBonuses = "ChaseUi/Bonuses/";

TEST_F(Shops, EachBonusIsFreeOnceAndThenOnlySounds) {
    StartInLobby();
    player.Tap("PLAY");
    WaitForState(GameState::PRE_START_GAME);
    RunSeconds(0.5f);
    Screenshot("bonuses_countdown");
    player.CheckLayout();
    EXPECT_TRUE(player.CanTouch("Bonuses/Eye"));
    EXPECT_TRUE(player.CanTouch("Bonuses/Invisible"));
    EXPECT_TRUE(player.CanTouch("Bonuses/Stealth"));
    EXPECT_FALSE(player.CanTouch("Bonuses/Weapon")) << "a cat is given no gun";
    EXPECT_FALSE(ObjectAt(std::string(kBonuses) + "Invisible/Badge")->IsActive()) << "a fresh bonus is free";

    player.Tap("Bonuses/Invisible");
    RunSeconds(0.5f);
    EXPECT_GT(Me().collector->GetResource(CollectibleType::Invisible), 0);
    EXPECT_GT(Me().collector->GetResource(CollectibleType::ReduceDetectRange), 0);
    EXPECT_FALSE(player.CanTouch("Bonuses/Invisible")) << "a used bonus slides away";

    player.Tap("Bonuses/Eye");
    RunSeconds(3.2f);
    // About 3.2 of the ten seconds are gone, so 6.8 are left and the label shows 7.
    EXPECT_EQ(At<Text>(std::string(kBonuses) + "Eye/Time")->text, "7") << "the eye counts down its ten seconds";
    EXPECT_FALSE(At<Button>(std::string(kBonuses) + "Eye")->interactable);
    Screenshot("bonuses_eye");
    ScreenshotEachShape("bonuses_eye");
    player.CheckLayout();
    // 3.2 and 7.5 seconds make 10.7, just past the end of the eye's ten.
    RunSeconds(7.5f);
    EXPECT_FALSE(At<EyeBonus>(std::string(kBonuses) + "Eye")->isActive);
    EXPECT_TRUE(At<Button>(std::string(kBonuses) + "Eye")->interactable);
    EXPECT_TRUE(ObjectAt(std::string(kBonuses) + "Eye/Badge")->IsActive()) << "the eye comes back, used";

    Restart();
    StartInLobby();
    Play();
    EXPECT_TRUE(ObjectAt(std::string(kBonuses) + "Invisible/Badge")->IsActive()) << "the save remembers the bonus";
    player.Tap("Bonuses/Invisible");
    RunFrames(3);
    EXPECT_EQ(Me().collector->GetResource(CollectibleType::Invisible), 0) << "a used bonus only sounds";
    EXPECT_TRUE(player.CanTouch("Bonuses/Invisible"));
    EXPECT_TRUE(player.CanTouch("Bonuses/Stealth"));
    EXPECT_FALSE(ObjectAt(std::string(kBonuses) + "Stealth/Badge")->IsActive());

    // Deleted before the restart, so that the next run starts without the record.
    Preferences::Delete("bonus_invisible");
    Restart();
    StartPlaying();
    EXPECT_FALSE(ObjectAt(std::string(kBonuses) + "Invisible/Badge")->IsActive()) << "free again without its record";
}

TEST_F(Shops, ABonusTakesItsStateActionsAwayWithIt) {
    StartInLobby();
    const GameFSM& game = *Game().GameStateController;
    // Reads the size anew at each call, so it serves both before and after the bonus is destroyed.
    const auto count = [&] { return game.prepareStartGameState->GetActions().size(); };
    const size_t withBonuses = count();
    ObjectAt(std::string(kBonuses) + "Stealth")->Destroy();
    RunFrames(2);
    // One bonus accounts for one action here, and that action must not outlive its object.
    EXPECT_EQ(count(), withBonuses - 1);
    Play();
    EXPECT_TRUE(player.CanTouch("Bonuses/Eye")) << "the others still come in";
}

}  // namespace
}  // namespace fennick
