/*
 * Opens the change-role popup by hand several times in one run and compares what it offers from
 * one showing to the next. A player with a weapon is offered three others, drawn from a pool that
 * is used up before it is filled again, while an animal is offered items. Between the showings the
 * test closes the popup by going back, by a video's reward and by a tap, and checks that the pause
 * ends. The order matters, since each showing takes from the pool that the last one left.
 */
#include <set>

#include "engine/ui/mask.h"
#include "game/characters/actor/character.h"
#include "game/data/roles/role.h"
#include "game/screens/hub/ui_controller.h"
#include "game/screens/lobby/popup_choose_role.h"
#include "game/screens/popups/popup_change_role.h"
#include "game/shell/flow/game_manager.h"
#include "game/world/quests/side_quest_manager.h"
#include "support/shops_test.h"

namespace fennick {
namespace {

// Copies the roles out, because the popup's items are filled again at the next opening and the
// test still needs the earlier offers.
std::vector<Role> Offered(const PopupChangeRole& popup) {
    std::vector<Role> roles;
    for (const Ref<RoleChooserItem>& offer : popup.roleChooserItems) roles.push_back(offer->role);
    return roles;
}

// Nothing in the game offers the popup yet, so the test opens it as its caller would.
TEST_F(Shops, TheChangeRolePopupOffersAnimalsItemsAndPeopleFreshWeapons) {
    StartPlaying();
    UiController& ui = *Game().uiController;
    PopupChangeRole& popup = *ui.PopupChangeRole;
    const Role ownRole = Me().role;

    Me().SetRole(Role::Pistol);
    ui.OpenPopupChangeRole();
    const std::vector<Role> first = Offered(popup);
    RunSeconds(0.2f);
    popup.OnBackPressed();
    // 0.2 and 0.6 seconds make 0.8, longer than the 0.7 after which an open popup is found paused
    // below, so a pause left pending would show by now.
    RunSeconds(0.6f);
    EXPECT_GT(Time::GetScale(), 0) << "a popup closed at once cancels its pause";

    ui.OpenPopupChangeRole();
    RunSeconds(0.7f);
    EXPECT_EQ(Time::GetScale(), 0) << "the game pauses a moment after the popup opens";
    EXPECT_TRUE(SideQuestManager::Instance->rectMask->IsEnabled()) << "the quest panel is cut to its place meanwhile";
    Screenshot("change_role_weapons");
    ScreenshotEachShape("change_role_weapons");
    const std::vector<Role> second = Offered(popup);
    std::set<Role> seen(first.begin(), first.end());
    seen.insert(second.begin(), second.end());
    // Two showings of three offers make six only if no role comes twice, as the set drops repeats.
    EXPECT_EQ(seen.size(), 6u) << "two showings offer six different weapons";
    EXPECT_FALSE(seen.contains(Role::Pistol)) << "never the player's own";

    player.Tap("Offers/2");
    // The offers' names count from one and the list from zero, so Offers/2 is item 1, and also
    // second[1] below.
    EXPECT_EQ(popup.roleChosenItem, popup.roleChooserItems[1]);
    popup.OnVideoReward(0);
    EXPECT_FALSE(popup.IsShow());
    EXPECT_FALSE(SideQuestManager::Instance->rectMask->IsEnabled());
    EXPECT_GT(Time::GetScale(), 0);
    const Role armed = second[1];
    EXPECT_EQ(Me().role, armed) << "the player takes up the chosen weapon";

    // One weapon is left in the pool; the other two come from a fresh one.
    ui.OpenPopupChangeRole();
    const std::vector<Role> third = Offered(popup);
    EXPECT_EQ(std::set<Role>(third.begin(), third.end()).size(), 3u) << "one showing never repeats a weapon";
    // The chosen weapon is now the player's own, so the refilled pool must leave it out.
    EXPECT_TRUE(std::ranges::none_of(third, [&](Role role) { return role == armed; }));
    popup.OnBackPressed();

    Me().SetRole(ownRole);
    ui.OpenPopupChangeRole();
    RunSeconds(0.7f);
    Screenshot("change_role_items");
    ScreenshotEachShape("change_role_items");
    player.CheckLayout();
    EXPECT_TRUE(player.Sees("Shield")) << "an animal is offered items";
    player.Tap("No thanks");
    RunFrames(2);
    EXPECT_FALSE(popup.IsShow());
    EXPECT_GT(Time::GetScale(), 0);
}

}  // namespace
}  // namespace fennick
