/*
 * Shops in the lobby's wardrobe as a player would and checks the gold, the save and the figure on
 * show after each step. The first test takes one hat from too little gold through buying, removing
 * and wearing to a restart. The second goes round the tabs, checking the pages, a skin, the pets,
 * the skills and a video that cannot be shown. Names in the paths count pages and cards from one,
 * while the saved ids count from zero, so card 2 of page 1 is id 1.
 */
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/characters/appearance/skin_changer.h"
#include "game/characters/camera/camera_controller.h"
#include "game/data/shop/type_equipment.h"
#include "game/screens/hub/ui_controller.h"
#include "game/screens/shops/shop_character.h"
#include "game/screens/shops/tab_equipment_character.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/records/player_data_manager.h"
#include "game/shell/records/profile.h"
#include "support/shops_test.h"

namespace fennick {
namespace {

int Gold() { return GameManager::Instance->profile->GetGold(); }
PlayerDataManager& Save() { return *PlayerDataManager::Instance; }
bool MainCameraIsFlat() { return GameManager::Instance->mainCamera->camera->orthographic; }

// Sets the gold to an exact sum by adding the difference, which may be negative: with 100 in the
// save and 399 asked for, it adds 299. The lobby has to be up first, as the profile is reached
// through the running game.
void OpenWardrobe(Shops& test, int gold) {
    test.StartInLobby();
    GameManager::Instance->profile->AddGold(gold - Gold(), "");
    test.player.Tap("Wardrobe");
    test.RunSeconds(0.4f);
}

TEST_F(Shops, TheWardrobeSellsAHatThatTheFigureThenWears) {
    // One short of the propeller's 400, yet enough for the party hat, which leaves 199.
    OpenWardrobe(*this, 399);
    Screenshot("wardrobe_hats");
    player.CheckLayout();
    EXPECT_TRUE(MainCameraIsFlat());
    ASSERT_TRUE(player.Sees("200"));

    player.Tap("Hats/View/Pages/1/2/Coin");  // the propeller, for 400
    EXPECT_TRUE(player.Sees("Not enough gold!"));
    EXPECT_FALSE(Save().GetUnlockSkin(TypeEquipment::HAT, 1));
    EXPECT_EQ(Gold(), 399);
    Screenshot("wardrobe_short");
    player.Tap("NotEnoughGold");
    EXPECT_FALSE(player.Sees("Not enough gold!"));

    // The party hat, for 200, is the one that a fresh save counts as worn.
    player.Tap("Hats/View/Pages/1/1/Coin");
    EXPECT_EQ(Gold(), 199);
    ASSERT_TRUE(Save().GetUnlockSkin(TypeEquipment::HAT, 0));
    // Remove can be tapped straight after the purchase, without Use, because the save already
    // counted this hat as worn.
    player.Tap("Hats/View/Pages/1/1/Remove");
    // An id of -1 stands for no hat at all, since 0 is the first hat.
    EXPECT_EQ(Save().GetIdEquipSkin(TypeEquipment::HAT), -1);
    player.Tap("Hats/View/Pages/1/1/Use");
    EXPECT_EQ(Save().GetIdEquipSkin(TypeEquipment::HAT), 0);
    EXPECT_TRUE(player.CanTouch("Hats/View/Pages/1/1/Remove"));
    Screenshot("wardrobe_worn");
    ScreenshotEachShape("wardrobe_worn");

    player.Tap("CharacterShop/Panel/Close");
    RunSeconds(0.4f);
    // The main camera is flat only while the wardrobe is open; if it stayed so, the lobby would be
    // drawn without perspective.
    EXPECT_FALSE(MainCameraIsFlat());
    EXPECT_TRUE(player.CanTouch("PLAY"));

    Restart();
    StartInLobby();
    EXPECT_EQ(Save().GetIdEquipSkin(TypeEquipment::HAT), 0) << "the hat is still worn after a restart";
    EXPECT_EQ(Gold(), 199);
}

TEST_F(Shops, TheWardrobesPagesSnapAndEveryTabAnswersATap) {
    OpenWardrobe(*this, 5000);
    const ShopCharacter& shop = *Game().uiController->ShopCharater;
    const auto page = [&](int tab) { return shop.listContents.at(tab)->currentIndex; };
    // A dot is lit when its icon shows the first of its two pictures, so the textures themselves
    // are compared.
    const auto dotIsLit = [&](int dot) {
        return shop.listObjTabBottom.at(dot)->imgIcon->texture == shop.listObjTabBottom.at(dot)->listSprTab.at(0);
    };

    player.Drag("Hats/View/Pages/1/2", {-420, 0});
    RunSeconds(0.6f);
    EXPECT_EQ(page(0), 1) << "a slide brings up the next page, and it comes to rest there";
    EXPECT_TRUE(dotIsLit(1));
    EXPECT_FALSE(dotIsLit(0));
    Screenshot("wardrobe_page_two");
    player.CheckLayout();

    // Skins: wearing one keeps the page where it is.
    player.Tap("Tabs/Skins");
    EXPECT_EQ(page(1), 0) << "a tab comes up at its first page";
    player.Tap("Skins/View/Pages/1/2/Coin");
    player.Tap("Skins/View/Pages/1/2/Use");
    EXPECT_EQ(Save().GetIdEquipSkin(TypeEquipment::SKIN), 1);
    EXPECT_EQ(shop.skinChanger->skin, 1) << "the figure wears the new skin";
    // The skin cost 500 of the 5000, and wearing it cost nothing more.
    EXPECT_EQ(Gold(), 4500);

    // Pets: one is made the first time it is viewed, and kept for the next.
    player.Tap("Tabs/Pets");
    player.Tap("Pets/View/Pages/1/1");
    ASSERT_EQ(shop.dictObjPets.size(), 1u);
    const Ref<SceneObject> chicken = shop.currentPet;
    player.Tap("Pets/View/Pages/1/3");
    player.Tap("Pets/View/Pages/1/1");
    // Viewing the third pet makes a second object, and going back to the first makes no third.
    EXPECT_EQ(shop.dictObjPets.size(), 2u);
    // The very same object comes back, which shows that the pet was kept and not made again.
    EXPECT_EQ(shop.currentPet, chicken);
    EXPECT_TRUE(chicken->IsActive());
    Screenshot("wardrobe_pet");
    ScreenshotEachShape("wardrobe_pet");

    // Skills: the page is filled like the others.
    player.Tap("Tabs/Skills");
    EXPECT_TRUE(player.CanTouch("Skills/View/Pages/1/1"));
    EXPECT_TRUE(player.CanTouch("Skills/View/Pages/1/1/Remove")) << "the catch is owned and worn from the start";
    Screenshot("wardrobe_skills");

    // A video is never shown: the player hears so after a moment.
    player.Tap("Tabs/Hats");
    player.Tap("Hats/View/Pages/1/3/Video");
    // Checked at once, as the message must come late; 2.5 seconds then cover the delay.
    EXPECT_FALSE(player.Sees("No Video!"));
    RunSeconds(2.5f);
    EXPECT_TRUE(player.Sees("No Video!"));
    // The count of watched videos stays at zero, so a failed video brings the hat no nearer.
    EXPECT_EQ(Save().GetNumberWatchVideoSkin(TypeEquipment::HAT, 2), 0);
}

}  // namespace
}  // namespace fennick
