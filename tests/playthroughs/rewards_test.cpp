/*
 * Plays the lobby's rewards by tapping the screen: the daily gift, the seven-day reward, the lucky
 * wheel, the key chests and the reward track. Tests prepare a state through the preferences, the
 * saved level or the wall clock, start the lobby, and then compare the gold, keys and unlocked
 * items held by PlayerDataManager before and after a claim. Waits of minutes, hours or days are
 * crossed by moving the clock, whereas RunSeconds lets the running game play on. Where a countdown
 * has to last through a restart, the time is read beforehand and set again before the lobby
 * starts.
 */
#include <chrono>

#include "engine/scene/scenes.h"
#include "engine/tween/tweens.h"
#include "game/characters/camera/camera_controller.h"
#include "game/screens/hub/ui_controller.h"
#include "game/screens/lobby/ui_main_lobby.h"
#include "game/screens/rewards/daily_gift.h"
#include "game/screens/rewards/daily_reward_data.h"
#include "game/screens/rewards/popup_chest_key.h"
#include "game/screens/rewards/ui_daily_reward.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/records/player_data_manager.h"
#include "platform/clock.h"
#include "platform/preferences.h"
#include "support/shops_test.h"
#include "support/start_up.h"

namespace fennick {
namespace {

using namespace std::chrono_literals;

// The shift is relative to the clock's present reading, so successive calls add up: 1h and then 6h
// stand seven hours after the start.
void MoveClock(Platform& platform, TimeSpan by) { platform.GetClock().SetUtcNow(platform.GetClock().GetUtcNow() + by); }

int GetGold() { return PlayerDataManager::Instance->GetGold(); }

/// Takes the lobby's gift and claims its gold on the popup, and says how much it paid.
int TakeDailyGift(TestPlayer& player) {
    const int before = GetGold();
    player.Tap("DailyGift/Button");
    // This throws because a fatal gtest assertion returns without a value and so cannot be used in
    // a function that returns an int.
    if (!player.WaitToSee("CLAIM")) throw Error("the gift opened no popup");
    player.Tap("CLAIM");
    return GetGold() - before;
}

// Walks through one whole cycle: the first gift opens a wait of five minutes, the second one of
// ten minutes, and the third one of a day. The restart between the second and third gifts shows
// that both the place in the cycle and the running countdown are stored.
TEST_F(Shops, TheDailyGiftPaysThreeTimesACycleAndKeepsItsPlaceAfterARestart) {
    StartInLobby();
    ASSERT_TRUE(player.WaitToSee("Free!"));
    Screenshot("rewards_lobby_gift");
    player.CheckLayout();

    // The first gift is taken by hand instead of through TakeDailyGift, because x2 has to be
    // pressed between opening the popup and claiming.
    player.Tap("DailyGift/Button");
    ASSERT_TRUE(player.WaitToSee("CLAIM"));
    RunSeconds(0.5f);
    Screenshot("rewards_gift_popup");
    player.CheckLayout();
    const int before = GetGold();
    player.Tap("x2");
    EXPECT_FALSE(player.CanTouch("x2")) << "the gold is doubled once";
    player.Tap("CLAIM");
    const int paid = GetGold() - before;
    // A plain gift pays 200 to 499, the range checked for the second gift below. Doubled, that is
    // 400 to 998 and an even number.
    EXPECT_TRUE(paid >= 400 && paid < 1000 && paid % 2 == 0) << "doubled once: " << paid;

    RunSeconds(1);
    // One second into a wait of 300, the label may stand on either side of a whole second, so both
    // texts are accepted.
    EXPECT_TRUE(player.Sees("4m 59s") || player.Sees("4m 58s")) << "the wait for the second gift";
    EXPECT_FALSE(player.CanTouch("DailyGift/Button") && player.Sees("Free!"));
    MoveClock(*platform, 5min);
    ASSERT_TRUE(player.WaitToSee("Free!"));
    const int second = TakeDailyGift(player);
    EXPECT_TRUE(second >= 200 && second < 500) << second;
    // The shortened text covers 9m 50s to 9m 59s, so the check does not depend on catching one
    // exact second of the ten-minute wait.
    ASSERT_TRUE(player.WaitToSee("9m 5"));

    // The time must be read before the restart and set before the lobby starts; otherwise the
    // countdown would be measured from another moment and the check for "9m 5" would say nothing
    // about what was saved.
    const DateTime leftAt = platform->GetClock().GetUtcNow();
    Restart();
    platform->GetClock().SetUtcNow(leftAt);
    StartInLobby();
    ASSERT_TRUE(player.WaitToSee("9m 5")) << "the cycle was not kept";
    MoveClock(*platform, 10min);
    TakeDailyGift(player);
    ASSERT_TRUE(player.WaitToSee("23h 59m")) << "the third gift waits a day";
    Screenshot("rewards_gift_waiting");
    // A new cycle comes a day after the second gift, before the third's countdown has run out.
    MoveClock(*platform, 24h - 10min);
    // If the second gift was taken at T, the third was taken at about T + 10min and the clock now
    // stands at about T + 24h. The third gift's own day still has some ten minutes to run, so only
    // the day counted from the second gift can have freed this one.
    ASSERT_TRUE(player.WaitToSee("Free!"));
}

// The first text is broken JSON. The second is well formed and claims one opened gift, but its
// date is 31 February, which no calendar has. Both must give a fresh record with the gift ready,
// not a count of 1 with a meaningless wait.
TEST_F(Shops, AnUnreadableDailyGiftStartsANewCycle) {
    for (const char* stored :
         {"{broken", R"({"firstOpen":{"day":31,"month":2,"year":2026,"second":0,"minute":0,"hour":0},
        "secondOpen":{"day":0,"month":0,"year":0,"second":0,"minute":0,"hour":0},
        "thirdOpen":{"day":0,"month":0,"year":0,"second":0,"minute":0,"hour":0},"OpenTime":1})"}) {
        Preferences::SetText("DailyGift", stored);
        // The record is fetched after the text is stored, so each pass reads what it has just
        // written.
        DailyGift gift = DailyGift::Instance();
        EXPECT_EQ(gift.OpenTime, 0) << stored;
        EXPECT_TRUE(gift.IsAvailable()) << stored;
    }
}

TEST_F(Shops, TheDailyGiftStoresItsTimesAsSixNumbers) {
    DailyGift gift = DailyGift::Instance();
    EXPECT_TRUE(gift.IsAvailable());
    gift.Open();
    // The record is fetched a second time to show that Open saved its change, and did not merely
    // alter the copy held in this test.
    const DailyGift again = DailyGift::Instance();
    EXPECT_EQ(again.OpenTime, 1);
    EXPECT_EQ(again.TimeToNextOpen(), 300);
    // Only the end of the text is compared, which leaves out the time of the opening itself. Times
    // not yet used are stored as six zeros, and the count comes last.
    EXPECT_THAT(Preferences::GetText("DailyGift"),
                testing::EndsWith(R"("secondOpen":{"day":0,"month":0,"year":0,"second":0,"minute":0,"hour":0},)"
                                  R"("thirdOpen":{"day":0,"month":0,"year":0,"second":0,"minute":0,"hour":0},)"
                                  R"("OpenTime":1})"));
    // The text shows at most two units, without padding, and drops the seconds once there are
    // hours. 86399 seconds are 23h 59m 59s and read "23h 59m"; 3600 seconds keep their zero and
    // read "1h 0m".
    for (const auto& [seconds, text] : std::vector<std::pair<int, std::string>>{
             {7, "7s"}, {60, "1m 0s"}, {299, "4m 59s"}, {3600, "1h 0m"}, {86399, "23h 59m"}}) {
        EXPECT_EQ(DailyGiftUI::FormatCountdown(seconds), text);
    }
}

/// Keeps the wall clock where it was across a restart of the game.
void RestartAtSameTime(GameTest& game, std::unique_ptr<Platform>& platform) {
    const DateTime leftAt = platform->GetClock().GetUtcNow();
    game.Restart();
    // The pointer is taken by reference, so this line reaches whichever platform it holds after
    // the restart.
    platform->GetClock().SetUtcNow(leftAt);
}

// Claims days 1 to 3 in a row: 100 gold, 200 gold, then a skin. What counts is the UTC date and
// not the hours since the last claim, so two claims can lie a minute apart.
TEST_F(Shops, TheSevenDayRewardPaysADayAtATimeFromUtcMidnightToMidnight) {
    SaveDisplayLevel(2);
    // One minute short of UTC midnight, so that the one-minute move further down lands on 4 May.
    platform->GetClock().SetUtcNow(DateTime::FromDate(2026, 5, 3, 23, 59, 0));
    StartTowardsLobby();
    ASSERT_TRUE(player.WaitToSee("DAY 7")) << "the lobby offers the day's reward";
    RunSeconds(0.5f);
    Screenshot("rewards_seven_days");
    player.CheckLayout();
    EXPECT_FALSE(player.Sees("BACK")) << "a reward is waiting";

    const int before = GetGold();
    player.Tap("x2");
    // The refused double claim must leave the day unclaimed as well, since the plain claim that
    // follows still has to pay its 100.
    EXPECT_EQ(GetGold(), before) << "the double claim needs a video, which is not shown";
    player.Tap("CLAIM");
    EXPECT_EQ(GetGold(), before + 100);
    ASSERT_TRUE(player.WaitToSee("BACK"));
    EXPECT_FALSE(player.Sees("CLAIM"));
    Screenshot("rewards_seven_days_claimed");
    player.Tap("BACK");
    ASSERT_TRUE(player.CanTouch("PLAY"));

    // A minute later a new UTC day has begun; the lobby offers it on the next run.
    MoveClock(*platform, 1min);
    RestartAtSameTime(*this, platform);
    SaveDisplayLevel(2);
    StartTowardsLobby();
    ASSERT_TRUE(player.WaitToSee("CLAIM"));
    player.Tap("CLAIM");
    // The gold is still measured from before the first claim: 100 for day 1 and 200 for day 2. It
    // therefore also shows that the gold outlived the restart.
    EXPECT_EQ(GetGold(), before + 300);
    player.Tap("BACK");

    // Day 3 is a skin, which comes through the item popup and is put on.
    MoveClock(*platform, 24h);
    // The game has not been restarted since the day changed, so the row is opened with its own
    // button.
    player.Tap("7 DAYS");
    player.Tap("CLAIM");
    ASSERT_TRUE(player.WaitToSee("NEW REWARD!"));
    Screenshot("rewards_seven_days_skin");
    EXPECT_EQ(PlayerDataManager::Instance->GetIdEquipSkin(TypeEquipment::SKIN), 3);
    EXPECT_TRUE(PlayerDataManager::Instance->GetUnlockSkin(TypeEquipment::SKIN, 3));
    // The day moves on with the claim in the row, before the item popup is answered. Leaving while
    // the popup is open thus cannot bring day 3 back.
    EXPECT_EQ(Tarvik::PlayerDataManager::GetDailyRewardData().DayIndex, 4);
    // This CLAIM belongs to the item popup; BACK then leaves the row underneath.
    player.Tap("CLAIM");
    player.Tap("BACK");

    // The skin is still worn after a restart, and the day's reward still counts as taken.
    RestartAtSameTime(*this, platform);
    SaveDisplayLevel(2);
    StartTowardsLobby();
    ASSERT_TRUE(player.WaitToSee("PLAY"));
    // With the clock held at the same time, the day is still the one already claimed, so the lobby
    // opens without the offer. The row can still be opened by its button, and then shows BACK and
    // no CLAIM.
    EXPECT_FALSE(player.Sees("DAILY REWARD")) << "today's reward was taken before the restart";
    EXPECT_EQ(PlayerDataManager::Instance->GetIdEquipSkin(TypeEquipment::SKIN), 3);
    player.Tap("7 DAYS");
    ASSERT_TRUE(player.WaitToSee("BACK"));
    EXPECT_FALSE(player.Sees("CLAIM"));
}

TEST_F(Shops, TheSevenDayRewardStartsOverAfterTheSeventhDayAndAfterABadRecord) {
    const std::string seventhDay = R"({"DayIndex":7,"NextDay":0,"NextDayString":""})";
    // Valid days run from 1 to 7. The records with 0 and 8 lie just outside on either side, and
    // must lead to day 1, not yet received, just as text that does not parse does. The far-off
    // NextDay of the last record must not hold the reward back either.
    for (const std::string& stored : {std::string{}, std::string{"{nope"}, std::string{R"({"DayIndex":0,"NextDay":0})"},
                                      std::string{R"({"DayIndex":8,"NextDay":99999999999})"}}) {
        Preferences::SetText("DATA_DAILY_REWARD", stored);
        EXPECT_EQ(Tarvik::PlayerDataManager::GetDailyRewardData().DayIndex, 1) << stored;
        EXPECT_FALSE(Tarvik::PlayerDataManager::IsReceivedDailyReward()) << stored;
    }
    // A NextDay of 0 lies in the past, so the seventh day can be claimed at once.
    Preferences::SetText("DATA_DAILY_REWARD", seventhDay);
    SaveDisplayLevel(3);
    StartTowardsLobby();
    ASSERT_TRUE(player.WaitToSee("CLAIM"));
    player.Tap("CLAIM");
    // The index wraps from 7 to 1 instead of reaching 8. Day 1 is not due yet, though: the row
    // opened again below has no CLAIM.
    EXPECT_EQ(Tarvik::PlayerDataManager::GetDailyRewardData().DayIndex, 1);
    // The skin of day 7 comes in its popup over the row.
    player.Tap("CLAIM");
    player.Tap("BACK");
    player.Tap("7 DAYS");
    ASSERT_TRUE(player.WaitToSee("BACK"));
    EXPECT_FALSE(player.Sees("CLAIM"));
    Screenshot("rewards_seven_days_over");
}

// Follows the free spin through its seven-hour wait. The wait is crossed in two parts with a
// restart between them, so the stored time of the spin is tested and not just a running timer.
TEST_F(Shops, TheLuckyWheelSpinsFreeEverySevenHoursAndItsVideoSpinFindsNoVideo) {
    SaveDisplayLevel(3);
    StartInLobby();
    player.Tap("LuckySpin");
    ASSERT_TRUE(player.WaitToSee("FREE SPIN"));
    RunSeconds(0.5f);
    Screenshot("rewards_wheel");
    player.CheckLayout();

    const int before = GetGold();
    player.Tap("FREE SPIN");
    RunSeconds(1.5f);
    Screenshot("rewards_wheel_spinning");
    EXPECT_FALSE(player.CanTouch("Side/Video")) << "both buttons rest while the wheel turns";
    // Together with the 1.5 seconds above, this gives the spin 3.5 seconds to come to rest and
    // pay.
    RunSeconds(2);
    const bool paidGold = GetGold() > before;
    const bool gaveItem = player.Sees("NEW REWARD!");
    // Either prize may come up, so the test accepts both. Comparing the two flags with != demands
    // exactly one: neither prize, or both at once, would not pass.
    EXPECT_TRUE(paidGold != gaveItem) << "a spin pays gold or an item";
    Screenshot("rewards_wheel_paid");
    if (gaveItem) player.Tap("CLAIM");
    Screenshot("rewards_wheel_at_rest");
    // Despite its name, the counter rises with a free spin too. It is the number that the
    // milestones are measured by.
    EXPECT_EQ(PlayerDataManager::Instance->GetNumberWatchVideoSpin(), 1);
    EXPECT_TRUE(player.Sees("06H 59M") || player.Sees("07H 00M"));

    player.Tap("Side/Video");
    ASSERT_TRUE(player.WaitToSee("No Video!", 3));
    EXPECT_EQ(PlayerDataManager::Instance->GetNumberWatchVideoSpin(), 1) << "no video, no spin";
    player.Tap("OK");

    // The wait is kept across a restart; seven hours on, the free spin is back.
    player.Tap("LuckyWheel/Panel/Close");
    MoveClock(*platform, 1h);
    RestartAtSameTime(*this, platform);
    SaveDisplayLevel(3);
    StartInLobby();
    player.Tap("LuckySpin");
    // One of the seven hours has passed, along with the few seconds played, so just under six
    // remain.
    ASSERT_TRUE(player.WaitToSee("05H 59M"));
    EXPECT_EQ(PlayerDataManager::Instance->GetNumberWatchVideoSpin(), 1);
    player.Tap("LuckyWheel/Panel/Close");
    MoveClock(*platform, 6h);
    player.Tap("LuckySpin");
    ASSERT_TRUE(player.WaitToSee("FREE SPIN"));
    EXPECT_TRUE(player.CanTouch("FREE SPIN"));
}

// A time that cannot be parsed has no end to wait for. It must count as a wait that is over, or
// the player might never get the free spin back.
TEST_F(Shops, AnUnreadableFreeSpinTimeMakesTheFreeSpinReady) {
    SaveDisplayLevel(3);
    Preferences::SetInt("FreeSpin", 0);
    Preferences::SetText("TimeSpinFreeWheel", "last Tuesday");
    StartInLobby();
    player.Tap("LuckySpin");
    ASSERT_TRUE(player.WaitToSee("FREE SPIN"));
    EXPECT_TRUE(player.CanTouch("FREE SPIN"));
}

TEST_F(Shops, TheLuckyWheelGrantsAMilestoneOnceItsSpinsAreMade) {
    SaveDisplayLevel(3);
    Preferences::SetInt("NumberWatchVideoSpin", 5);
    StartInLobby();
    player.Tap("LuckySpin");
    // Opening the wheel is enough to grant a milestone already reached; no further spin is made
    // here.
    ASSERT_TRUE(player.WaitToSee("NEW REWARD!"));
    RunSeconds(0.5f);
    Screenshot("rewards_wheel_milestone");
    EXPECT_TRUE(PlayerDataManager::Instance->GetUnlockSkin(TypeEquipment::HAT, 3));
    EXPECT_FALSE(PlayerDataManager::Instance->GetUnlockSkin(TypeEquipment::SKIN, 3)) << "due at 10 spins";
    // The hat is the player's as soon as the popup opens, so the claim pays the milestone's gold as well.
    const int before = GetGold();
    player.Tap("CLAIM");
    EXPECT_EQ(GetGold(), before + 1000);
}

int GetKeys() { return PlayerDataManager::Instance->GetKey(); }

// Spends the keys one per chest and then looks at the buttons: NO THANKS gives way to DONE, and
// more keys are offered for a video.
TEST_F(Shops, ThreeKeysOpenThreeChestsOfGold) {
    Preferences::SetInt("KEY", 3);
    StartTowardsLobby();
    ASSERT_TRUE(player.WaitToSee("KEY CHESTS"));
    RunSeconds(0.5f);
    Screenshot("rewards_chests");
    player.CheckLayout();
    EXPECT_TRUE(player.Sees("NO THANKS"));

    const int before = GetGold();
    for (const char* chest : {"Chest1/Closed", "Chest2/Closed", "Chest3/Closed"}) player.Tap(chest);
    const int paid = GetGold() - before;
    // One chest pays 100 to 249, so three pay 300 to 747.
    EXPECT_TRUE(paid >= 300 && paid <= 747) << paid;
    EXPECT_EQ(GetKeys(), 0);
    EXPECT_TRUE(player.CanTouch("DONE"));
    EXPECT_TRUE(player.CanTouch("+3 KEYS"));
    EXPECT_FALSE(player.Sees("NO THANKS"));
    RunSeconds(0.5f);
    Screenshot("rewards_chests_open");
    player.Tap("+3 KEYS");
    EXPECT_EQ(GetKeys(), 0) << "no video, no keys";
    player.Tap("DONE");
    ASSERT_TRUE(player.CanTouch("PLAY"));
}

// With four keys and one chest opened, three keys remain, and DONE takes them all. The second half
// empties the keys behind the open popup.
TEST_F(Shops, ClosingTheChestsForfeitsTheKeysLeft) {
    Preferences::SetInt("KEY", 4);
    StartTowardsLobby();
    ASSERT_TRUE(player.WaitToSee("KEY CHESTS"));
    player.Tap("Chest1/Closed");
    EXPECT_EQ(GetKeys(), 3);
    EXPECT_FALSE(player.CanTouch("Chest1/Closed")) << "an opened chest stays open";
    player.Tap("DONE");
    EXPECT_EQ(GetKeys(), 0);
    ASSERT_TRUE(player.CanTouch("PLAY"));

    // Keys spent elsewhere while the chests are open leave a chest shut.
    Restart();
    Preferences::SetInt("KEY", 3);
    StartTowardsLobby();
    ASSERT_TRUE(player.WaitToSee("KEY CHESTS"));
    // The popup opened with three keys, so the tap below is refused only if the balance is checked
    // when a chest is touched, not when the popup opens.
    PlayerDataManager::Instance->SetKey(0);
    const int before = GetGold();
    player.Tap("Chest2/Closed");
    ASSERT_TRUE(player.WaitToSee("Not Enough Key"));
    EXPECT_EQ(GetGold(), before);
    player.Tap("OK");
    EXPECT_TRUE(player.CanTouch("Chest2/Closed")) << "the chest stays shut";
}

// What the lobby offers opens at once, over the flight to the lobby's view; the lobby itself waits for the camera.
TEST_F(Shops, TheLobbysOffersOpenWhileTheCameraFliesAndTheLobbyOnceItArrives) {
    // One offer to test: the text that shows it on screen, the state that brings it about, and a
    // way to find its canvas. The canvas is looked up by a function because a restart comes
    // between the cases, after this table is built.
    struct Case {
        const char* offer;
        std::function<void()> save;
        std::function<Ref<UICanvas>(UiController&)> popup;
    };
    const std::vector<Case> cases = {
        {"KEY CHESTS", [] { Preferences::SetInt("KEY", 3); }, [](UiController& ui) { return ui.PopupChestKey; }},
        {"DAY 7",
         [] {
             // The first case left keys in mind of the save, so they are set to zero here to keep
             // the chests from being the offer again.
             Preferences::SetInt("KEY", 0);
             SaveDisplayLevel(2);
         },
         [](UiController& ui) { return ui.UIDailyReward; }},
    };
    for (const Case& offer : cases) {
        SCOPED_TRACE(offer.offer);
        // The first case uses the game that the fixture has just set up; only the later one needs
        // a restart.
        if (&offer != &cases.front()) Restart();
        offer.save();
        StartUntilTheLobbyBegins();
        UiController& ui = *Game().uiController;
        const Ref<SceneObject> camera = Game().mainCamera->Object();
        // These checks come before any more frames are run by the test. Once the camera has
        // arrived, an offer that had waited for it could not be told from one that opened at once.
        ASSERT_TRUE(Tweens::IsTweening(camera)) << "the camera sets off as the lobby state begins";
        EXPECT_TRUE(offer.popup(ui)->IsShow()) << "the offer waited for the camera";
        EXPECT_FALSE(ui.UiMainLobby->IsShow()) << "the lobby opened before the camera arrived";

        ASSERT_TRUE(RunUntil([&] { return !Tweens::IsTweening(camera); }));
        EXPECT_TRUE(ui.UiMainLobby->IsShow());
        // The canvases above are asked directly, but the text is read from the screen, so the
        // splash has to be gone first.
        WaitOutSplash(*this);
        EXPECT_TRUE(player.WaitToSee(offer.offer)) << "the lobby opens under the offer";
    }
}

// No screen of the round opens the track, so a fixture over the lobby holds it behind a button.
TEST_F(Shops, TheRewardTrackOffersItsItemOnTheLastStepAndMovesOnWhenItIsRefused) {
    // The track stands at item 1 with one step made. Each opening adds a step: the first makes two
    // of three, shown as 66%, and the second completes the item.
    Preferences::SetInt("CurrentRewardEndGame", 1);
    Preferences::SetInt("ProcessReceiveEndGame", 1);
    StartInLobby();
    // Loading additively leaves the lobby in place beneath the button.
    const SceneRequest stand = Scenes::Load("reward_track", LoadMode::Additive);
    ASSERT_TRUE(RunUntil([&] { return stand.IsDone(); }));
    player.Tap("REWARD TRACK");
    ASSERT_TRUE(player.WaitToSee("66%")) << "two steps of the skin's three";
    EXPECT_FALSE(player.Sees("NEW REWARD!"));
    Screenshot("rewards_track");
    player.CheckLayout();
    player.Tap("Track/Panel/Close");

    player.Tap("REWARD TRACK");
    ASSERT_TRUE(player.WaitToSee("100%"));
    ASSERT_TRUE(player.WaitToSee("NEW REWARD!", 2)) << "the last step offers the item";
    RunSeconds(0.5f);
    Screenshot("rewards_track_offer");
    player.CheckLayout();
    // The steps return to 0 as soon as the item is offered, before the player accepts or refuses
    // it.
    EXPECT_EQ(PlayerDataManager::Instance->GetProcessReceiveRewardEndGame(), 0);
    player.Tap("Buttons/Video");
    EXPECT_TRUE(player.Sees("NEW REWARD!")) << "no video is shown, so nothing is given";
    player.Tap("NO THANKS");
    // Refusing moves the track from item 1 to item 2 and leaves the skin locked.
    EXPECT_EQ(PlayerDataManager::Instance->GetCurrentIndexRewardEndGame(), 2) << "a refused item is passed over";
    EXPECT_FALSE(PlayerDataManager::Instance->GetUnlockSkin(TypeEquipment::SKIN, 1));

    // Past the end, the track starts again.
    player.Tap("Track/Panel/Close");
    Preferences::SetInt("CurrentRewardEndGame", 99);
    player.Tap("REWARD TRACK");
    EXPECT_EQ(PlayerDataManager::Instance->GetCurrentIndexRewardEndGame(), 0);
}

}  // namespace
}  // namespace fennick
