/*
 * Plays the house from a stored save through the intro to the moment the player takes over, then
 * on through naps, popups, a faint, the garden and a chase round. The tests write their save
 * before they start the house, so that the start finds it. Two helpers carry the common part: one
 * goes from the menu through the intro, and it ends in the other, which checks that the cat, the
 * view and the controls are settled. What follows is driven by taps and judged by the house's live
 * objects.
 */
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "game/characters/actor/character.h"
#include "game/house/mode/fennick_game_manager.h"
#include "game/house/persistence/brisel_data_manager.h"
#include "game/house/progress/energy_system.h"
#include "game/house/root/rudozo_vidur.h"
#include "game/house/screens/popup_daily_free_hint.h"
#include "game/house/screens/ui_brain.h"
#include "game/house/screens/ui_faint.h"
#include "game/house/sound/sound_controller.h"
#include "game/screens/popups/popup_rate_game.h"
#include "support/house_test.h"

namespace fennick {
namespace {

class HomeAgain : public HouseTest {
protected:
    /// The cat stands on the floor, the view does not jump as the player takes over, and there is room to walk.
    void ExpectACleanHandOver(float floorHeight = 0) {
        // The eye is held by reference and read again after the wait, while the position and the
        // view are copies from before it. That difference is what shows a drift or a jump.
        const SceneObject& eye = Camera::GetMain()->Object();
        const Vec3 start = Cat().GetPosition();
        const Vec3 view = eye.GetForward();
        RunSeconds(0.5f);
        EXPECT_LT(Angle(eye.GetForward(), view), 1);
        EXPECT_LT(distance(Cat().GetPosition(), start), 0.15f);
        EXPECT_NEAR(Cat().GetPosition().y, floorHeight, 0.1f);
        // The walk comes last because it moves the cat, which would spoil the check that it stood
        // still.
        player.Walk({0, 1}, 0.25f);
        EXPECT_GT(distance(Cat().GetPosition(), start), 1);
    }

    void WatchTheIntro(const std::string& name) {
        StartInMenu();
        RunSeconds(2);
        Screenshot(name + "_menu");
        PlayIntro();
        ExpectACleanHandOver();
        Screenshot(name + "_start");
    }

    static bool IsDailyHintOffered() { return House().uiBrain->popupDailyFreeHint->Object().IsActive(); }
};

TEST_F(HomeAgain, TheCatWakesInItsBedAndMayGoBackForANap) {
    SaveReturningPlayer();
    WatchTheIntro("house_bed");
    // Exactly one line is expected, so an intro that runs twice fails as well as one that does not
    // run.
    EXPECT_EQ(CountLogged("INTRO INDEX 1"), 1);
    EXPECT_FALSE(IsDailyHintOffered());

    Approach("Home/Beds/KidRoom");
    player.Tap("ContextButtons/Use");
    // The energy is read as the nap begins, so the check after it measures what the nap gave.
    const float energy = House().energySystem->currentEnergy;
    RunSeconds(4);
    Screenshot("house_nap");
    // Four seconds in, the nap still holds the controls. The wait that follows therefore lasts
    // until the cat is up again.
    EXPECT_FALSE(player.CanTouch("Jump"));
    WaitForControls();
    EXPECT_GT(House().energySystem->currentEnergy, energy);
    ExpectACleanHandOver();
}

TEST_F(HomeAgain, OnceTheLivingRoomIsOpenTheCatStartsThere) {
    SaveReturningPlayer(1);
    WatchTheIntro("house_pouffe");
    // The logged index follows the save: the plain returning player logs 1, the one saved with 1
    // logs 2.
    EXPECT_EQ(CountLogged("INTRO INDEX 2"), 1);
    Approach("Home/Television", 4);
    player.Tap("ContextButtons/Use");
    player.Tap("Claw");
    RunSeconds(0.2f);
    Screenshot("house_claw");
    RunSeconds(0.5f);
    Screenshot("house_television");
    EXPECT_TRUE(player.CanTouch("ContextButtons/Use")) << "the television keeps the pet's paw";
}

TEST_F(HomeAgain, ANewDayBringsAFreeHintOnce) {
    SaveReturningPlayer();
    // The stored time names no day and the hint is marked as granted, so the offer and the cleared
    // mark below both have to come from the start of the house.
    BriselDataManager::SetTimeDailyFreeHint("long ago");
    BriselDataManager::SetFreeHintGranted(true);
    StartAtHome();
    EXPECT_TRUE(IsDailyHintOffered());
    EXPECT_FALSE(BriselDataManager::IsFreeHintGranted());

    Restart();
    StartAtHome();
    EXPECT_FALSE(IsDailyHintOffered());
}

TEST_F(HomeAgain, WithTheMusicOffNotANoteIsPlayed) {
    SaveReturningPlayer();
    BriselDataManager::SetMusicSetting(false);
    LoadScene("menu");
    // The shorter text matches whichever intro index is logged, so the wait ends as soon as the
    // house is reached.
    WaitFor("the house", [&] { return CountLogged("INTRO INDEX") > 0; });
    EXPECT_FALSE(House().soundController->bgMusic->IsPlaying());
}

TEST_F(HomeAgain, TheRatingPopupClicksThroughTheHousesSoundHub) {
    SaveReturningPlayer();
    StartAtHome();
    AudioSource& clicks = *House().soundController->uiSfx;
    for (const char* wayOut : {"No thanks", "Confirm"}) {
        PopupRateGame::GetInstance()->Show();
        RunSeconds(1);
        player.Tap("Star5");
        // The star's tap may have left its own clip here. Clearing it means that only the button
        // that closes the popup can fill it again.
        clicks.clip = nullptr;
        player.Tap(wayOut);
        EXPECT_TRUE(clicks.clip) << wayOut;
    }
}

TEST_F(HomeAgain, AFaintEndsLevelHeadedAtTheOfferOfARevive) {
    SaveReturningPlayer();
    StartAtHome();
    // With half a unit left, the ordinary drain brings on the faint within the wait.
    House().energySystem->currentEnergy = 0.5f;
    WaitFor("the faint's popup", [] { return House().uiBrain->uiFaint->Object().IsActive(); });
    EXPECT_FALSE(Cat().CanMove());
    // The forward vector's height is the sine of the tilt, so 0.01 allows a little over half a
    // degree.
    EXPECT_NEAR(Camera::GetMain()->Object().GetForward().y, 0, 0.01f);
}

TEST_F(HomeAgain, TheGardenIsWithinReachAndItsFenceHolds) {
    SaveReturningPlayer(4);
    StartAtHome();
    SteerCat().WalkTo({4, 0, 38});
    AimAt({2, 4, 16});
    Screenshot("house_garden");
    AimAt({9, 1, 60});
    Screenshot("house_garden_fence");
    player.PushJoystick({0.5f, 1});
    for (int jump = 0; jump < 4; ++jump) {
        player.Tap("Jump");
        RunSeconds(1);
    }
    // A z below 44 means that no jump carried the cat over the fence, and the height check that it
    // did not drop through the ground.
    EXPECT_LT(Cat().GetPosition().z, 44);
    EXPECT_GT(Cat().GetPosition().y, -0.1f);
}

TEST_F(HomeAgain, TheChaseButtonAsksFirstAndAWonRoundLeadsHome) {
    SaveReturningPlayer();
    FennickGameManager::SetCurrentChaseLevel(kFirstSeekerRound);
    StartAtHome();
    player.Tap("Chase!");
    RunSeconds(0.5f);
    Screenshot("house_chase_invitation");
    player.CheckLayout();
    player.Tap("Invitation/Panel/Close");
    // Closing the card must leave the mode alone; the round starts by the Go button below.
    EXPECT_EQ(FennickGameManager::GetCurrentGamemode(), FennickGameManager::GameMode::Fennick);

    player.Tap("Chase!");
    player.Tap("Invitation/Panel/Content/Go");
    WaitForLobby();
    // The house's root has to be gone by the time the lobby stands.
    EXPECT_FALSE(RudozoVidur::Instance);
    Play();
    CatchEveryone();
    RunSeconds(1.5f);
    player.Tap("STOP!");
    WaitForMenu();
    // The way home leads through the menu and the intro again, so the same hand-over is expected
    // as on a first start.
    PlayIntro();
    ExpectACleanHandOver();
}

}  // namespace
}  // namespace fennick
