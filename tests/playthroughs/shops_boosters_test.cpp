/*
 * Waits out the booster gauge in real play and checks when its offer opens, what holds it back and
 * how it closes. The offer comes up after about thirty seconds, pauses the play by setting the
 * time scale to zero, and lets it go on once a booster is used or the offer is declined. The level
 * is saved before play starts, because it decides whether the gauge shows at all.
 */
#include "game/screens/boosters/ui_booster_ingame.h"
#include "game/screens/hub/ui_controller.h"
#include "game/shell/flow/game_manager.h"
#include "game/weapons/boosters/skill_manager.h"
#include "support/shops_test.h"

namespace fennick {
namespace {

constexpr int kFirstOfferLevel = 3;

TEST_F(Shops, TheBoosterOfferWaitsForAFreeHandAndPausesThePlay) {
    SaveDisplayLevel(kFirstOfferLevel - 1);
    StartPlaying();
    EXPECT_FALSE(Game().uiController->UIBoosterIngame->IsShow()) << "the offer starts at the third level";

    Restart();
    SaveDisplayLevel(kFirstOfferLevel);
    StartPlaying();
    const UIBoosterIngame& gauge = *Game().uiController->UIBoosterIngame;
    const PopupBooster& offer = *Game().uiController->PopupBooster;
    ASSERT_TRUE(gauge.IsShow());
    RunSeconds(15);
    Screenshot("booster_gauge");
    ScreenshotEachShape("booster_gauge");
    player.CheckLayout();

    // With the 15 seconds before, this makes 29, so the finger goes down shortly before the offer
    // is due at about 30.
    RunSeconds(14);
    const TestPlayer::Finger finger = player.PressAt({640, 300});
    RunSeconds(2);
    EXPECT_FALSE(offer.IsShow()) << "a finger on the screen holds the offer back";
    // The key goes down before the finger lifts, so the hand is not free for a single frame in
    // between.
    player.SetKey(Key::W, true);
    player.Lift(finger);
    RunSeconds(1);
    EXPECT_FALSE(offer.IsShow()) << "and so does a key held down";
    player.SetKey(Key::W, false);
    RunFrames(2);
    ASSERT_TRUE(offer.IsShow());
    EXPECT_EQ(Time::GetScale(), 0) << "the offer pauses the play";
    RunSeconds(0.5f);
    Screenshot("booster_offer");
    ScreenshotEachShape("booster_offer");
    player.CheckLayout();
    // The test's own seconds go on while the time scale is zero, so a gauge that ignored the pause
    // would move here.
    const float heldAt = gauge.currentTime;
    RunSeconds(1);
    EXPECT_EQ(gauge.currentTime, heldAt) << "the gauge stands still while the offer is open";

    const int turns = SkillManager::GetSkillTurn(Skills::Speed);
    player.Tap("Offers/Speed/Use");
    RunFrames(2);
    EXPECT_FALSE(offer.IsShow());
    EXPECT_EQ(SkillManager::GetSkillTurn(Skills::Speed), turns - 1) << "the offer spends a turn, as the button does";
    // Compared with a small bound and not with zero, as the gauge may already be filling again.
    EXPECT_LT(gauge.currentTime, 0.5f) << "a booster empties the gauge";
    EXPECT_GT(Time::GetScale(), 0);
}

TEST_F(Shops, NoThanksClosesTheBoosterOfferAndPlayGoesOn) {
    SaveDisplayLevel(kFirstOfferLevel);
    StartPlaying();
    RunSeconds(30.5f);
    ASSERT_TRUE(Game().uiController->PopupBooster->IsShow());
    player.Tap("No thanks");
    RunFrames(2);
    EXPECT_FALSE(Game().uiController->PopupBooster->IsShow());
    EXPECT_GT(Time::GetScale(), 0);
}

}  // namespace
}  // namespace fennick
