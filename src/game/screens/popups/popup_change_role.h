#pragma once

#include <optional>
#include <span>
#include <vector>

#include "game/data/roles/role.h"
#include "game/screens/base/ui_canvas.h"

namespace fennick {

class Button;
class RoleChooserItem;

/// Offers a person a new weapon, or anyone else items, over a paused game. Consecutive showings offer different
/// weapons until all have been offered once.
class PopupChangeRole : public UICanvas {
public:
    static void Describe(Schema<PopupChangeRole>& schema);

    void Show(bool isShown, bool isHideMain = true) override;
    /// The next weapon to offer: never the player's own, and none twice until the pool runs dry. A fresh pool leaves
    /// out the weapons that this showing already offers.
    Role GetExludeRole(std::span<const Role> offered = {});
    void OnRoleChosen(const Ref<RoleChooserItem>& item) { roleChosenItem = item; }
    /// The offers are granted for a video, and none is shown.
    void ShowAd() {}
    void OnClickBtnNoThanks();
    /// Arms the player with the offer that was tapped last.
    void OnVideoReward(int x);

    std::vector<Ref<RoleChooserItem>> roleChooserItems;
    std::vector<Ref<SceneObject>> itemBoosters;
    Ref<Button> btNoThanks;
    Ref<SceneObject> RoleSection;
    Ref<SceneObject> ItemSection;
    Ref<SceneObject> timeBoosterRole;
    Ref<SceneObject> timeBoosterItem;
    Ref<RoleChooserItem> roleChosenItem;
    std::optional<std::vector<Role>> choosableRoles;

private:
    void OnFirstFrame() override;
    Sequence PauseSoon();
    static std::vector<Role> GetPool();
};

}  // namespace fennick
