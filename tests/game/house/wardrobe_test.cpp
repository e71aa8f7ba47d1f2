/*
 * Drives the hat shop through its own handlers and checks the saved ownership, the equipped hat
 * and the panel's button after each step. The fixture opens the shop over a returning player's
 * save and counts purchases through the shop's event. Tests choose an item, then press a button by
 * index or report a finished video directly. The results are read back from BriselDataManager,
 * whose saved state the shop shares.
 */
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/house/machines/model_switcher.h"
#include "game/house/persistence/brisel_data_manager.h"
#include "game/house/root/pet_extra_control.h"
#include "game/house/root/rudozo_vidur.h"
#include "game/house/screens/ui_brain.h"
#include "game/house/wardrobe/content_shop.h"
#include "game/house/wardrobe/item_shop_cosmetic.h"
#include "game/house/wardrobe/ui_shop.h"
#include "support/house_test.h"

namespace fennick {
namespace {

using Shown = std::pair<std::string, std::string>;

class HouseWardrobe : public HouseTest {
protected:
    // Runs before SetUp, so the save is there when the game starts at home.
    HouseWardrobe() { SaveReturningPlayer(); }

    void SetUp() override {
        StartAtHome();
        shop = UiBrain::Instance->UiWardrobe;
        shop->Toggle(true);
        shop->OnHatPurchased.Add(shop, [this] { ++purchases; });
        RunFrames(2);
    }

    void Choose(int id) {
        shop->CurrentContent()->Items().at(id)->OnClickBtnChoose();
        RunFrames(1);
    }
    /// Which of the four buttons shows, and the price on it.
    Shown ShownButton() const {
        // The first active button in this order is returned, or a pair of empty strings when none
        // shows.
        for (const char* name : {"Wear", "TakeOff", "Buy", "Watch"}) {
            const Ref<SceneObject> button = ObjectAt(fmt::format("Ui/Pastimes/Machines/Wardrobe/Panel/{}", name));
            if (button->IsActive()) return {name, button->FindChild("Label")->Find<Text>()->text};
        }
        return {};
    }
    static bool Wears(const std::string& hat) {
        // IsActiveSelf reads the hat's own switch, so a hidden parent of the model does not change
        // the answer.
        return RudozoVidur::Instance->player->modelSwitcher->clickerModel->FindChild("**/Hats/" + hat)->IsActiveSelf();
    }

    Ref<UiShop> shop;
    int purchases = 0;
};

TEST_F(HouseWardrobe, TheBareHeadIsOwnedAndWornFromTheStartAndTakingOffAHatGoesBackToIt) {
    EXPECT_TRUE(BriselDataManager::GetUnlockCosmetic(TypeCosmetic::Hat, 0));
    EXPECT_EQ(BriselDataManager::GetEquipCosmetic(TypeCosmetic::Hat), 0);
    EXPECT_EQ(ShownButton().first, "TakeOff");

    // Unlocking straight in the save goes round the purchase, which is why the purchase count is
    // still 0 at the end.
    BriselDataManager::SetUnlockCosmetic(TypeCosmetic::Hat, 4);
    Choose(4);
    EXPECT_EQ(ShownButton().first, "Wear");
    // The argument is the button's index in the order used by ShownButton: 0 wears, 1 takes off, 2
    // buys.
    shop->OnClickBtn(0);
    EXPECT_EQ(BriselDataManager::GetEquipCosmetic(TypeCosmetic::Hat), 4);
    EXPECT_EQ(ShownButton().first, "TakeOff");
    shop->OnClickBtn(1);
    EXPECT_EQ(BriselDataManager::GetEquipCosmetic(TypeCosmetic::Hat), 0);
    EXPECT_EQ(shop->SelectedItem()->GetInfoItemShop().idSkin, 0);
    EXPECT_EQ(purchases, 0);
}

TEST_F(HouseWardrobe, CookiesBuyAHatOnlyWhenThereAreEnough) {
    Choose(1);
    EXPECT_EQ(ShownButton(), Shown("Buy", "40"));
    shop->OnClickBtn(2);
    EXPECT_TRUE(player.WaitToSee("NOT ENOUGH MONEY!", 1));
    EXPECT_FALSE(BriselDataManager::GetUnlockCosmetic(TypeCosmetic::Hat, 1));

    BriselDataManager::AddCookie(50);
    shop->OnClickBtn(2);
    // The price of 40 comes off once: 0 + 50 - 40 = 10. The refused attempt before it must not
    // have cost anything.
    EXPECT_EQ(BriselDataManager::GetCookie(), 10);
    EXPECT_TRUE(BriselDataManager::GetUnlockCosmetic(TypeCosmetic::Hat, 1));
    EXPECT_EQ(BriselDataManager::GetEquipCosmetic(TypeCosmetic::Hat), 1);
    EXPECT_EQ(purchases, 1);
}

TEST_F(HouseWardrobe, AHatForThreeVideosCountsEachAndIsWornAfterTheThird) {
    Choose(6);
    EXPECT_EQ(ShownButton(), Shown("Watch", "0/3"));
    shop->OnVideoReward();
    EXPECT_EQ(ShownButton().second, "1/3");
    EXPECT_EQ(shop->SelectedItem()->Object().FindChild("Videos/Label")->Find<Text>()->text, "1/3");
    shop->OnVideoReward();
    EXPECT_EQ(purchases, 0);
    shop->OnVideoReward();
    EXPECT_EQ(purchases, 1);
    EXPECT_EQ(BriselDataManager::GetEquipCosmetic(TypeCosmetic::Hat), 6);
    EXPECT_EQ(ShownButton().first, "TakeOff");
}

TEST_F(HouseWardrobe, AHatTriedOnComesOffWhenTheShopCloses) {
    // Choosing alone puts the hat on the model; nothing is bought or equipped, so closing has to
    // undo it.
    Choose(9);
    EXPECT_TRUE(Wears("Wizard"));
    ObjectAt("Ui/Pastimes/Machines/Wardrobe/Panel/Close")->Find<Button>()->onClick.Raise();
    RunFrames(1);
    EXPECT_FALSE(Wears("Wizard"));
    EXPECT_FALSE(ObjectAt("Ui/Pastimes/Machines/Wardrobe")->IsActive());
}

}  // namespace
}  // namespace fennick
