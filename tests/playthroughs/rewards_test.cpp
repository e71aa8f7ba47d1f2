#include <chrono>

#include "game/screens/rewards/daily_gift.h"
#include "game/shell/records/player_data_manager.h"
#include "platform/clock.h"
#include "platform/preferences.h"
#include "support/shops_test.h"

namespace fennick {
namespace {

using namespace std::chrono_literals;

void MoveClock(Platform& platform, TimeSpan by) { platform.GetClock().SetUtcNow(platform.GetClock().GetUtcNow() + by); }

int GetGold() { return PlayerDataManager::Instance->GetGold(); }

/// Takes the lobby's gift and claims its gold on the popup, and says how much it paid.
int TakeDailyGift(TestPlayer& player) {
    const int before = GetGold();
    player.Tap("DailyGift/Button");
    if (!player.WaitToSee("CLAIM")) throw Error("the gift opened no popup");
    player.Tap("CLAIM");
    return GetGold() - before;
}

TEST_F(Shops, TheDailyGiftPaysThreeTimesACycleAndKeepsItsPlaceAfterARestart) {
    StartInLobby();
    ASSERT_TRUE(player.WaitToSee("Free!"));
    Screenshot("rewards_lobby_gift");
    player.CheckLayout();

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
    EXPECT_TRUE(paid >= 400 && paid < 1000 && paid % 2 == 0) << "doubled once: " << paid;

    RunSeconds(1);
    EXPECT_TRUE(player.Sees("4m 59s") || player.Sees("4m 58s")) << "the wait for the second gift";
    EXPECT_FALSE(player.CanTouch("DailyGift/Button") && player.Sees("Free!"));
    MoveClock(*platform, 5min);
    ASSERT_TRUE(player.WaitToSee("Free!"));
    const int second = TakeDailyGift(player);
    EXPECT_TRUE(second >= 200 && second < 500) << second;
    ASSERT_TRUE(player.WaitToSee("9m 5"));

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
    ASSERT_TRUE(player.WaitToSee("Free!"));
}

TEST_F(Shops, AnUnreadableDailyGiftStartsANewCycle) {
    for (const char* stored :
         {"{broken", R"({"firstOpen":{"day":31,"month":2,"year":2026,"second":0,"minute":0,"hour":0},
        "secondOpen":{"day":0,"month":0,"year":0,"second":0,"minute":0,"hour":0},
        "thirdOpen":{"day":0,"month":0,"year":0,"second":0,"minute":0,"hour":0},"OpenTime":1})"}) {
        Preferences::SetText("DailyGift", stored);
        DailyGift gift = DailyGift::Instance();
        EXPECT_EQ(gift.OpenTime, 0) << stored;
        EXPECT_TRUE(gift.IsAvailable()) << stored;
    }
}

TEST_F(Shops, TheDailyGiftStoresItsTimesAsSixNumbers) {
    DailyGift gift = DailyGift::Instance();
    EXPECT_TRUE(gift.IsAvailable());
    gift.Open();
    const DailyGift again = DailyGift::Instance();
    EXPECT_EQ(again.OpenTime, 1);
    EXPECT_EQ(again.TimeToNextOpen(), 300);
    EXPECT_THAT(Preferences::GetText("DailyGift"),
                testing::EndsWith(R"("secondOpen":{"day":0,"month":0,"year":0,"second":0,"minute":0,"hour":0},)"
                                  R"("thirdOpen":{"day":0,"month":0,"year":0,"second":0,"minute":0,"hour":0},)"
                                  R"("OpenTime":1})"));
    for (const auto& [seconds, text] : std::vector<std::pair<int, std::string>>{
             {7, "7s"}, {60, "1m 0s"}, {299, "4m 59s"}, {3600, "1h 0m"}, {86399, "23h 59m"}}) {
        EXPECT_EQ(DailyGiftUI::FormatCountdown(seconds), text);
    }
}

}  // namespace
}  // namespace fennick
