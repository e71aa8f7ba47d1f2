#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "game/data/roles/role.h"
#include "game/screens/base/ui_canvas.h"

namespace fennick {

class Button;
class Image;
class Scrollbar;
class Text;

/// One card of `PopupChooseRole`.
class RoleChooserItem : public Component {
public:
    static void Describe(Schema<RoleChooserItem>& schema);

    void Init(Role newRole);

    Ref<Button> button;
    Role role{};

private:
    Ref<Image> imageRole;
    Ref<Text> textMesh;
};

/// A row of the twelve roles, in a fresh order at each opening.
class PopupChooseRole : public UICanvas {
public:
    static void Describe(Schema<PopupChooseRole>& schema);

    void Show(bool isShown, bool isHideMain = true) override;
    /// Repeats none until all have come.
    Role GetChoosableRole();
    void OnRoleChosen(const Ref<RoleChooserItem>& item) { roleChosenItem = item; }
    /// Goes on with the level's own role.
    void OnClickBtnNoThanks();
    /// Goes on with the card last tapped.
    void OnVideoReward(int x);
    Sequence ResetScrollbar();

private:
    void OnFirstFrame() override;
    void InitListRole();
    void OnScrollBarChangeValue(float value);
    void OnClickBtnArrowLeft() { ScrollBy(-1); }
    void OnClickBtnArrowRight() { ScrollBy(1); }
    void ScrollBy(int cards);

    std::vector<Ref<RoleChooserItem>> roleChooserItems;
    Ref<Button> btNoThanks;
    Ref<Scrollbar> scrollbar;
    Ref<Button> arrowLeft, arrowRight;
    /// How many cards the row shows at once.
    int cardsInView = 1;
    Tween currentTween;
    Ref<RoleChooserItem> roleChosenItem;
    std::vector<Role> choosableRoles;
};

}  // namespace fennick
