#include "game/characters/actor/character.h"
#include "game/house/machines/gclicker_controller.h"
#include "game/house/persistence/brisel_data_manager.h"
#include "game/house/progress/energy_system.h"
#include "game/house/root/rudozo_vidur.h"
#include "game/house/wardrobe/zade_skin_changer.h"
#include "support/pastimes_test.h"

namespace fennick {
namespace {

struct Machine {
    const char* name;
    const char* button;
    const char* prompt;
};

/// Walks on to the glowing ring before the machine and takes up its offer.
void GetOn(Pastimes& game, const Machine& machine) {
    game.Approach(fmt::format("Pastimes/Machines/{}/Blink", machine.name), 0.6f);
    ASSERT_TRUE(game.player.WaitToSee(machine.button, 3)) << machine.name;
    game.player.Tap(machine.button);
    ASSERT_TRUE(game.player.WaitToSee(machine.prompt, 5)) << machine.name;
}

/// Taps the screen as fast as a keen player does until the play ends, and says how long it lasted.
float TapUntilDone(Pastimes& game, const Machine& machine, float seconds = 40) {
    constexpr float kPauseSeconds = 0.12f;
    float played = 0;
    while (GclickerController::Instance->isPlaying && played < seconds) {
        game.player.Tap("Clicker/TapArea");
        game.RunSeconds(kPauseSeconds);
        played += kPauseSeconds;
        if (std::abs(played - 3) < kPauseSeconds / 2) game.Screenshot(fmt::format("pastimes_{}_play", machine.name));
    }
    return played;
}

TEST_F(Pastimes, EachMachineIsPlayedByTouchToItsRewardAndTheCatWalksOff) {
    SaveReturningPlayer(3);
    StartAtHome();
    for (const Machine& machine : {Machine{"Horse", "RIDE HORSE", "TAP TO RIDE!"},
                                   {"Piano", "PLAY PIANO", "TAP TO PLAY!"},
                                   {"Treadmill", "RUN", "TAP TO RUN!"},
                                   {"Drums", "PLAY DRUMS", "TAP TO DRUM!"}}) {
        SCOPED_TRACE(machine.name);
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
    const Machine piano{"Piano", "PLAY PIANO", "TAP TO PLAY!"};
    GetOn(*this, piano);
    const int cookies = BriselDataManager::GetCookie();
    for (int i = 0; i < 5; ++i) player.Tap("Clicker/TapArea");
    player.Tap("Clicker/Exit");
    EXPECT_FALSE(player.WaitToSee("WELL DONE!", 1));
    WaitForControls(6);
    EXPECT_EQ(BriselDataManager::GetCookie(), cookies);
    EXPECT_EQ(BriselDataManager::GetTimeClickerRewarded("PIANO"), "");
}

TEST_F(Pastimes, TheWardrobeSellsAHatForCookiesAndTheCatWearsItAfter) {
    constexpr int kPartyHat = 1;
    constexpr int kPartyHatPrice = 40;
    SaveReturningPlayer(5);
    BriselDataManager::AddCookie(100);
    StartAtHome();
    Approach("Pastimes/Machines/Wardrobe/Blink", 0.8f);
    ASSERT_TRUE(player.WaitToSee("DRESS UP", 3));
    player.Tap("DRESS UP");
    ASSERT_TRUE(player.WaitToSee("WARDROBE", 5));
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
    EXPECT_TRUE(ObjectAt("ClickerCat")->FindChild("**/Hats/Propeller")->IsActiveSelf()) << "tried on";
    player.Tap("Panel/Close");
    WaitForControls(6);
    EXPECT_TRUE(House().energySystem->isDeaccelerate);
    const Ref<SceneObject> figure = ObjectAt("Player/Alive/Figure");
    EXPECT_TRUE(figure->FindChild("**/Hats/Party")->IsActiveSelf()) << "the bought hat is worn";
    EXPECT_FALSE(figure->FindChild("**/Hats/Propeller")->IsActiveSelf()) << "the one tried on is put back";
    const Vec3 start = Cat().GetPosition();
    player.Walk({0, 1}, 0.6f);
    EXPECT_GT(distance(Cat().GetPosition(), start), 0.5f) << "the cat walks again";
}

}  // namespace
}  // namespace fennick
