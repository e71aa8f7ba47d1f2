/*
 * Checks what the house saves: the spelling of the stored keys, how flags and cookies are read
 * back, and when a stored time counts as expired. Values go in through the data manager and are
 * compared with the raw preferences, or the other way round.
 */
#include "game/house/persistence/brisel_data_manager.h"
#include "game/house/persistence/brisel_helper.h"
#include "game/house/persistence/brisel_string_helper.h"
#include "platform/clock.h"
#include "platform/preferences.h"
#include "support/game_test.h"

namespace fennick {
namespace {

using namespace BriselDataManager;
using HouseSave = GameTest;

TEST_F(HouseSave, ComposedKeysAreSpeltAsEarlierBuildsWroteThem) {
    SetEquipCosmetic(TypeCosmetic::Hat, 1);
    SetUnlockCosmetic(TypeCosmetic::Hat, 3);
    SetVideoCosmeticCount(TypeCosmetic::Hat, 3, 1);
    SetLevelDigUpgrade(TypeDigUpgrade::Jetpack, 1);
    SetFirstTime(BriselStringHelper::FIRST_TIME_ROOM_INITIALIZE);
    SetTaskDone("side12");
    SetTaskProgress("end0", 1);
    SetAcquiredVobbi("a");
    SetOreCollected("b");
    SetSafeOpen("c");
    SetTimeRefreshFoodShop(2, "then");
    SetTimeClickerRewarded("d", "then");
    Restart();
    // The keys follow no single pattern: Hat3 lacks the underscore that Hat_3 has, and
    // FIRST_TIME__ has two. Tidying one up would lose the value in saves that already exist.
    for (const char* key : {"CURRENT_EQUIPPED_Hat", "Hat_3_UNLOCK", "NUMBER_WATCH_COSMETIC_Hat3",
                            "DIG_UPGRADE_LEVEL_Jetpack", "FIRST_TIME__ROOM_INITIALIZE", "TASK_ID_side12",
                            "TASK_PROGRESS_end0", "VOBBI_a_ACQUIRED", "ORE_b_COLLECTED", "SAFE_c_OPENED"}) {
        EXPECT_EQ(Preferences::GetInt(key), 1) << key;
    }
    EXPECT_EQ(Preferences::GetText("Time_refresh_food_stall_2"), "then");
    EXPECT_EQ(Preferences::GetText("G_CLICKER_d_TIME_GET_REWARD"), "then");
    EXPECT_EQ(CountLogged("Task completed ----- side12"), 1);
}

TEST_F(HouseSave, OnlyOneIsOnOnlyZeroIsTheFirstTimeAndCookiesStayInRange) {
    EXPECT_TRUE(GetMusicSetting() && IsFirstTimePlay() && !IsReadStartLetter());
    // A 2 is neither the 1 that turns music on or marks the letter as read, nor the 0 that means a
    // first play, so all three turn false.
    for (const char* key : {"MUSIC_SETTING", "FIRST_TIME_PLAY", "READ_START_LETTER"}) Preferences::SetInt(key, 2);
    EXPECT_FALSE(GetMusicSetting() || IsFirstTimePlay() || IsReadStartLetter());

    AddCookie(30);
    // 30 - 50 would be -20, but the balance stops at 0. At the other end it stays at INT_MAX,
    // where a plain addition would overflow.
    AddCookie(-50);
    EXPECT_EQ(GetCookie(), 0);
    AddCookie(INT_MAX);
    AddCookie(1);
    EXPECT_EQ(GetCookie(), INT_MAX);
}

TEST_F(HouseSave, AStoredTimeExpiresOnTheSecondAndAnUnreadableOneAtOnce) {
    platform->GetClock().SetUtcNow(DateTime::FromDate(2026, 3, 9, 12, 0, 10));
    // From 12:00:00 to the clock's 12:00:10 is exactly 10 s, which already counts as expired; from
    // 12:00:01 it is only 9.
    for (const char* stored : {"2026-03-09 12:00:00", "", "never"})
        EXPECT_TRUE(BriselHelper::CheckConditionSeconds(stored, 10)) << stored;
    for (const char* stored : {"2026-03-09 12:00:01", "2027-01-01 00:00:00"})
        EXPECT_FALSE(BriselHelper::CheckConditionSeconds(stored, 10)) << stored;
}

}  // namespace
}  // namespace fennick
