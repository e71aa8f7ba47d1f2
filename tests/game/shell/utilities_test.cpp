/*
 * These tests cover small independent helpers for time, angles, waits, lists, weighted draws and
 * debug lines. Most call a static function and compare the result at a boundary or rounding point.
 * The weighted list is held by a component, so it is also tested as read from YAML and as copied
 * by Spawn(). Time and frames are driven by the test, through the platform clock and RunFrames().
 */
#include "engine/effects/line.h"
#include "engine/scene/schema.h"
#include "engine/scene/spawn.h"
#include "game/shell/utilities/ext_debug.h"
#include "game/shell/utilities/helper.h"
#include "game/shell/utilities/list_ulti.h"
#include "game/shell/utilities/vector_ulti.h"
#include "game/shell/utilities/weighted_list.h"
#include "game/shell/utilities/yielders.h"
#include "platform/clock.h"
#include "support/game_test.h"

namespace fennick {
namespace {

using testing::ElementsAre;
using Utilities = GameTest;

struct Lottery : Component {
    static void Describe(Schema<Lottery>& schema) { schema.Field("prizes", &Lottery::prizes); }

    WeightedList<std::string> prizes;
};
CONTENT_TYPE(Lottery);

TEST_F(Utilities, TimesArePaddedAndANewDayBeginsAtMidnight) {
    EXPECT_EQ(Helper::FormatTime(5, 7), "05:07");
    // Minutes are not carried over into hours, so 120 stays 120M.
    EXPECT_EQ(Helper::FormatTime(120, 10, true), "120M 10S");
    EXPECT_EQ(Helper::FormatTimeIgnorSecond(0, 9, true), "00H 09M");

    platform->GetClock().SetUtcNow(DateTime::FromDate(2026, 3, 9, 23, 59, 59));
    EXPECT_FALSE(Helper::CheckNewDay("2026-03-09 00:01:00"));
    platform->GetClock().SetUtcNow(DateTime::FromDate(2026, 3, 10));
    // A stored time one minute before midnight is already another day, because dates are compared
    // and not elapsed hours. Text that is no date, such as soon, also counts as a new day.
    for (const char* stored : {"2026-03-09 23:59:00", "", "soon"}) EXPECT_TRUE(Helper::CheckNewDay(stored)) << stored;
}

TEST_F(Utilities, AnglesRunFromXTowardsZ) {
    EXPECT_FLOAT_EQ(VectorUlti::GetAngleFromVector({0, 0, -1}), 270);
    // A vector this short is treated as having no direction and gives 0, although its sign alone
    // would point to 180.
    EXPECT_EQ(VectorUlti::GetAngleFromVector({-1e-6f, 0, 0}), 0);
    EXPECT_NEAR(VectorUlti::GetAngleFromVector(VectorUlti::GetVectorFromAngle(200)), 200, 1e-3);
}

TEST_F(Utilities, WaitsAreRoundedToTheEvenHundredthAndShared) {
    // 0.125 is 12.5 hundredths and goes to the even 12, while 0.135 is 13.5 and goes to 14. Equal
    // addresses show that waits of the same rounded length are one object.
    EXPECT_EQ(&Yielders::Get(0.125f), &Yielders::Get(0.12f));
    EXPECT_EQ(Yielders::Get(0.135f).seconds, 0.14f);
}

TEST_F(Utilities, PicksKeepTheirOrderAndAShuffleLosesNothing) {
    std::vector<int> list{1, 2, 3, 4, 5};
    // Asking for more items than there are returns the whole list in its order.
    EXPECT_EQ(ListUlti::GetRandom(list, 7), list);
    for (int round = 0; round < 20; ++round) {
        const std::vector<int> two = ListUlti::GetRandom(list, 2);
        ASSERT_EQ(two.size(), 2);
        // The source list is ascending, so a pick that keeps the order must be ascending too. The
        // strict comparison also rules out picking one item twice.
        EXPECT_LT(two[0], two[1]);
    }
    ListUlti::Shuffle(list);
    EXPECT_FALSE(std::ranges::is_sorted(list));
    EXPECT_THAT(list, testing::WhenSorted(ElementsAre(1, 2, 3, 4, 5)));
}

TEST_F(Utilities, AShortfallOfWeightGoesToTheFirstItemAlsoInACopy) {
    LoadYaml(R"(
- name: Lottery
  Lottery:
    prizes: {items: [{item: fish, weight: 0.2}, {item: sock, weight: 0}, {item: yarn, weight: 0.3}]})");
    // Only the original is prepared. The copy is spawned afterwards and must be able to draw
    // without an Init() of its own.
    At<Lottery>("Lottery")->prizes.Init();
    const Ref<Lottery> copy = Spawn(At<Lottery>("Lottery"));
    std::map<std::string, int> counts;
    for (int draw = 0; draw < 2000; ++draw) ++counts[copy->prizes.GetRandom()];
    // The weights add up to 0.5, and the missing 0.5 goes to the first item, so fish has 0.7 and
    // yarn 0.3. In 2000 draws that makes about 1400 and 600, and the margin of 80 is nearly four
    // standard deviations.
    EXPECT_NEAR(counts["fish"], 1400, 80);
    EXPECT_NEAR(counts["yarn"], 600, 80);
    EXPECT_EQ(counts["sock"], 0);
}

TEST_F(Utilities, ABoxCastIsDrawnFromStartToEndAndSoonGoes) {
    ExtDebug::DrawBoxCastBox({{0, 5, 0}, {1, 2, 3}, Euler(0, 90, 0)}, kForward * 2.f, 10, kWhite);
    Bounds drawn;
    const std::vector<Ref<Line>> lines = Scenes::FindAll<Line>();
    for (const Ref<Line>& line : lines) {
        for (const Vec3& point : line->points) drawn.Include(point);
    }
    // Twelve edges for the box at each end, and eight lines that join their corners.
    EXPECT_EQ(lines.size(), 12 + 12 + 8);
    // The quarter turn about y swaps the half sizes 1 and 3, so the first box spans -3 to 3 in x
    // and -1 to 1 in z. The cast adds 10 in z and reaches 11. The direction has length 2, so
    // without normalizing it would have reached 21.
    EXPECT_LT(distance(drawn.min, Vec3(-3, 3, -1)) + distance(drawn.max, Vec3(3, 7, 11)), 1e-4);
    RunFrames(2);
    EXPECT_FALSE(lines.front());
}

}  // namespace
}  // namespace fennick
