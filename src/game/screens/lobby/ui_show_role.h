#pragma once

#include <vector>

#include "base/color.h"
#include "game/screens/base/ui_canvas.h"

namespace fennick {

class Image;
class Text;

/// The card that names the player's role.
class UiShowRole : public UICanvas {
public:
    static void Describe(Schema<UiShowRole>& schema);

    void Show(bool isShown, bool isHideMain = true) override;

private:
    void Init();

    std::vector<Ref<SceneObject>> listObjImposter;
    Ref<Image> imgBackground;
    Ref<Text> txtRole;
    /// The role's portrait.
    Ref<Image> imgWeapon;
    Color humanColor;
};

}  // namespace fennick
