#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace fennick {

class Character;
class Image;
class Texture;
class TouchButton;
enum class Role;

/// The panel of action buttons. It decides which of them show; `InputManager` reads them.
/// Every scene has the jump and closet buttons; the other parts may be left out.
class PlayerController : public Component {
public:
    static inline Ref<PlayerController> Instance;

    static void Describe(Schema<PlayerController>& schema);

    Ref<TouchButton> JumpButton;
    Ref<TouchButton> FireButton;
    Ref<TouchButton> ScopeButton;
    Ref<TouchButton> SwitchWeaponButton;
    Ref<TouchButton> ReloadButton;
    Ref<TouchButton> BuffMagazineButton;
    /// A closet shows these two.
    Ref<TouchButton> CloseButton;
    Ref<TouchButton> OpenButton;
    Ref<TouchButton> PropButton;
    Ref<TouchButton> InvisibleButton;
    Ref<TouchButton> VisionButton;
    Ref<TouchButton> SpeedButton;
    Ref<TouchButton> FreezeButton;
    Ref<SceneObject> crosshair;
    Ref<SceneObject> Radar;
    Ref<SceneObject> JumpTuts;
    Ref<SceneObject> PropTuts;

    void RecoilCrosshair(float magnitude);
    Sequence DelayEnableCrosshair();
    void ShowJumpTuts();
    void HideJumpTuts();
    void ShowPropTuts();
    void HidePropTuts();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnEnable() override;

    void OnRoleChanged(const Ref<Character>& character, Role role);

    Ref<Image> CloseBtnImage;
    /// For one who hides, then for one who seeks.
    std::vector<Ref<Texture>> CloseBtnSprite;
};

}  // namespace fennick
