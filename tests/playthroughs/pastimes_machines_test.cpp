/*
 * Plays the clicker machines and the wardrobe by touch, from getting on to walking away. Both take
 * the controls from the cat and must give them back, so the tests wait for the controls and, in
 * two of them, walk a few steps. Cookies are read before and after to tell a reward, an abandoned
 * play and a purchase apart. The wardrobe has two figures, the one being dressed and the cat in
 * the house, and only what was bought or earned may pass from the first to the second.
 */
#include "game/characters/actor/character.h"
#include "game/house/machines/gclicker_controller.h"
#include "game/house/persistence/brisel_data_manager.h"
#include "game/house/progress/energy_system.h"
#include "game/house/root/rudozo_vidur.h"
#include "game/house/wardrobe/zade_skin_changer.h"
#include "support/pastime_steps.h"
#include "support/pastimes_test.h"
#include "support/start_up.h"

namespace fennick {
namespace {

TEST_F(Pastimes, EachMachineIsPlayedByTouchToItsRewardAndTheCatWalksOff) {
    SaveReturningPlayer(3);
    StartAtHome();
    // All four are played in one visit, so each also shows that the machine before it let the cat
    // go properly.
    for (const Machine& machine : {kHorse, kPiano, kTreadmill, kDrums}) {
        SCOPED_TRACE(machine.name);
        // Read anew for each machine, so that an earlier reward cannot stand in for a missing one.
        const int cookies = BriselDataManager::GetCookie();
        GetOn(*this, machine);
        EXPECT_FALSE(player.CanTouch("Jump")) << "the controls wait for the play";
        player.CheckLayout();
        EXPECT_LT(TapUntilDone(*this, machine), 40);
        EXPECT_TRUE(player.WaitToSee("WELL DONE!", 1));
        Screenshot(fmt::format("pastimes_{}_done", machine.name));
        EXPECT_GT(BriselDataManager::GetCookie(), cookies);
        WaitForControls(6);
        const Vec3 off = Cat().GetPosition();
        player.Walk({0, 1}, 0.6f);
        EXPECT_GT(distance(Cat().GetPosition(), off), 0.5f) << "the cat walks again";
    }
}

TEST_F(Pastimes, TheExitButtonLeavesAPlayWithoutItsReward) {
    SaveReturningPlayer(1);
    StartAtHome();
    GetOn(*this, kPiano);
    const int cookies = BriselDataManager::GetCookie();
    // The prompt, the title and the far corner take taps as much as the middle of the screen does.
    const float& progress = GclickerController::Instance->progress;
    // The progress is held by reference and gives the live value at each reading, while the copy
    // taken before a tap stays put. Every spot has to add more than 2, even where something is
    // drawn over the play.
    for (const Vec2& pixel : {Vec2(640, 540), Vec2(640, 630), Vec2(640, 60), Vec2(1230, 690), Vec2(640, 360)}) {
        const float before = progress;
        player.TapAt(pixel);
        EXPECT_GT(progress, before + 2) << pixel.x << ", " << pixel.y;
    }
    player.Tap("Clicker/Exit");
    // The whole second has to pass without the praise, since it could still come late after the
    // exit.
    EXPECT_FALSE(player.WaitToSee("WELL DONE!", 1));
    WaitForControls(6);
    EXPECT_EQ(BriselDataManager::GetCookie(), cookies);
    EXPECT_EQ(BriselDataManager::GetTimeClickerRewarded("PIANO"), "");
}

TEST_F(Pastimes, TheWardrobeSellsAHatForCookiesAndTheCatWearsItAfter) {
    constexpr int kPartyHat = 1;
    constexpr int kPartyHatPrice = 40;
    SaveReturningPlayer(5);
    // The hat costs 40, so 100 cookies pay for it and 60 must be left.
    BriselDataManager::AddCookie(100);
    StartAtHome();
    DressUp(*this);
    EXPECT_FALSE(player.CanTouch("Jump"));
    EXPECT_FALSE(House().energySystem->isDeaccelerate) << "the energy waits while the cat dresses";
    player.CheckLayout();
    Screenshot("pastimes_wardrobe_open");

    player.Tap("Rows/Hat1");
    EXPECT_TRUE(player.Sees(std::to_string(kPartyHatPrice)));
    player.Tap("Panel/Buy");
    EXPECT_EQ(BriselDataManager::GetCookie(), 100 - kPartyHatPrice);
    EXPECT_EQ(BriselDataManager::GetEquipCosmetic(TypeCosmetic::Hat), kPartyHat);
    EXPECT_TRUE(player.CanTouch("TAKE OFF"));
    RunSeconds(0.5f);
    Screenshot("pastimes_wardrobe_bought");

    player.Tap("Rows/Hat2");
    // This looks at the hat's own switch on the figure in the wardrobe. Trying on changes that
    // figure without a purchase.
    EXPECT_TRUE(ObjectAt("ClickerCat")->FindChild("**/Hats/Propeller")->IsActiveSelf()) << "tried on";
    player.Tap("Panel/Close");
    WaitForControls(6);
    EXPECT_TRUE(House().energySystem->isDeaccelerate);
    const Ref<SceneObject> figure = ObjectAt("Player/Alive/Figure");
    EXPECT_TRUE(figure->FindChild("**/Hats/Party")->IsActiveSelf()) << "the bought hat is worn";
    // The propeller was the last hat shown, so closing has to return to the bought one and not
    // keep what was on display.
    EXPECT_FALSE(figure->FindChild("**/Hats/Propeller")->IsActiveSelf()) << "the one tried on is put back";
    const Vec3 start = Cat().GetPosition();
    player.Walk({0, 1}, 0.6f);
    EXPECT_GT(distance(Cat().GetPosition(), start), 0.5f) << "the cat walks again";
}

TEST_F(Pastimes, TheWardrobeGivesAHatForTwoVideosAndTheCatWearsItAfter) {
    constexpr int kSunHat = 3;
    SaveReturningPlayer(5);
    StartAtHome();
    DressUp(*this);
    player.Tap("Rows/Hat3");
    // The button is found by its count, so finding "1/2" in the second round proves that the first
    // video was counted.
    for (const char* count : {"0/2", "1/2"}) {
        ASSERT_TRUE(player.CanTouch(count)) << "the video button counts the videos";
        player.Tap(count);
        WatchAd(*this);
    }
    // The second video puts the hat on at once, with no tap on a buy button and no cookies saved
    // for it.
    EXPECT_EQ(BriselDataManager::GetEquipCosmetic(TypeCosmetic::Hat), kSunHat);
    EXPECT_TRUE(player.CanTouch("TAKE OFF"));
    RunSeconds(0.5f);
    Screenshot("pastimes_wardrobe_videos");
    player.Tap("Panel/Close");
    WaitForControls(6);
    EXPECT_TRUE(ObjectAt("Player/Alive/Figure")->FindChild("**/Hats/SunHat")->IsActiveSelf());
}

}  // namespace
}  // namespace fennick
