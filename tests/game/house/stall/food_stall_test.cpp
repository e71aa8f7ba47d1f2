/*
 * Checks when the food stall restocks, what its countdown shows, and how long a bought food stays
 * bought. The fixture sets the clock to a fixed noon and loads only the stall's screen, closed at
 * first; toggling it open starts the stock's five minutes. Bought marks last while the scene
 * lives, whereas a restart brings new stock.
 */
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/house/persistence/brisel_data_manager.h"
#include "game/house/stall/d_food_stall.h"
#include "game/house/stall/item_food_shop.h"
#include "game/house/stall/ui_food_shop.h"
#include "game/household/objects/eatable_object.h"
#include "platform/clock.h"
#include "support/game_test.h"

namespace fennick {
namespace {

class FoodStall : public GameTest {
protected:
    void SetUp() override {
        platform->GetClock().SetUtcNow(DateTime::FromDate(2026, 3, 9, 12, 0, 0));
        LoadStall();
    }

    // This is apart from SetUp so that a test can load the screen again after a restart.
    void LoadStall() {
        LoadYaml(R"(
- {name: Sound, template: house/sound}
- {name: Screen, Canvas: {}, children: [{name: Stall, template: screens/house/pastimes/stall/food_shop, active: false}]})");
        shop = At<UiFoodShop>("Screen/Stall");
    }

    ItemFoodShop& Row(int index) { return *At<ItemFoodShop>(fmt::format("Screen/Stall/Panel/Foods/{}", index)); }
    std::string Countdown() { return At<Text>("Screen/Stall/Panel/Restock/Time")->text; }
    bool IsForSale() { return ObjectAt("Screen/Stall/Panel/Buy")->IsActiveSelf(); }

    Ref<UiFoodShop> shop;
};

TEST_F(FoodStall, TheFirstOpeningStocksAtOnceAndCountsDownFromAWholeSecond) {
    shop->Toggle(true);
    RunFrames();
    // The first 19 characters hold the date and the time to the second, as in 2026-03-09 12:00:00.
    // The stored time has no fraction.
    EXPECT_EQ(BriselDataManager::GetTimeRefreshFoodShop(0), Time::GetNow().ToString().substr(0, 19));
    // One frame has passed, and the part of a second left over is dropped, so five minutes already
    // read 4m 59s.
    EXPECT_EQ(Countdown(), "0h 4m 59s");
    std::set<std::string> foods;
    for (int i = 1; i <= 4; ++i) {
        ASSERT_TRUE(Row(i).IsValid());
        foods.insert(Row(i).InfoFood()->foodPrefab->Object().name);
    }
    EXPECT_EQ(foods.size(), 4u) << "four different foods";
    RunSeconds(60);
    EXPECT_EQ(Countdown(), "0h 3m 59s");
}

TEST_F(FoodStall, AnOpenStallRestocksInPlaceAndPutsTheSelectedFoodBackOnSale) {
    shop->Toggle(true);
    RunFrames();
    // The third food has been bought.
    Row(3).btnChoose->onClick.Raise();
    // The mark is set on the row itself, so Refresh is needed for the buy button to follow it.
    Row(3).SetIsPurchased(true);
    shop->Refresh();
    EXPECT_FALSE(IsForSale());

    RunSeconds(299);
    EXPECT_TRUE(Row(3).IsPurchased()) << "not yet";
    // The two waits make 300.5 s, just past the five minutes, so the new countdown reads 4m 59s
    // again.
    RunSeconds(1.5f);
    EXPECT_FALSE(Row(3).IsPurchased());
    // The selection belongs to the row, not to the food, so it outlives the change of stock.
    EXPECT_TRUE(shop->currentItem == &Row(3)) << "the selection stays";
    EXPECT_TRUE(IsForSale()) << "the new stock's food is for sale";
    EXPECT_EQ(Countdown(), "0h 4m 59s");
}

TEST_F(FoodStall, TheStockIsKeptWithinAVisitButNotAcrossOne) {
    shop->Toggle(true);
    RunFrames();
    Row(2).SetIsPurchased(true);
    shop->Toggle(false);
    RunSeconds(60);
    shop->Toggle(true);
    EXPECT_TRUE(Row(2).IsPurchased()) << "reopened within the five minutes";
    const std::string stocked = BriselDataManager::GetTimeRefreshFoodShop(0);

    Restart();
    // Only 90 s separate this from the first stocking, well within the five minutes, so the new
    // stock can only come from the new visit.
    platform->GetClock().SetUtcNow(DateTime::FromDate(2026, 3, 9, 12, 1, 30));
    LoadStall();
    shop->Toggle(true);
    EXPECT_FALSE(Row(2).IsPurchased());
    EXPECT_NE(BriselDataManager::GetTimeRefreshFoodShop(0), stocked) << "a new visit restocks";
}

}  // namespace
}  // namespace fennick
