#pragma once

#include <optional>

#include <map>
#include <vector>

#include "base/enum.h"
#include "game/screens/base/ui_canvas.h"

namespace fennick {

class Button;
class DataShopSkin;
class Image;
class SkinChanger;
class TabEquipmentCharacter;
class Texture;

/// The tabs of the character shop, in their order on the screen.
NAMED_ENUM(TypeTabShopCharacter, HAT, SKIN, PET, SKILL);

class ShopCharacter;

/// A button along the top of the shop that brings up one tab.
class TabTopShopCharacter : public Component {
public:
    static void Describe(Schema<TabTopShopCharacter>& schema);

    void Init(const Ref<ShopCharacter>& shop) { shopController = shop; }
    void OnClickBtnTab();
    // The pages show which tab is up.
    void ActiveTab() {}
    void DisableTab() {}

    TypeTabShopCharacter type = TypeTabShopCharacter::HAT;
    Ref<Button> btnTab;
    Ref<Image> imgButton;
    Ref<ShopCharacter> shopController;

private:
    void OnFirstFrame() override;
};

/// A dot under the pages: bright for the page in view.
class ElementTabBottom : public Component {
public:
    static void Describe(Schema<ElementTabBottom>& schema);

    void Setup(bool isActiveTab);

    Ref<Image> imgIcon;
    /// The dot of the page in view, then that of any other.
    std::vector<Ref<Texture>> listSprTab;
};

/// The character shop: hats, skins, pets and skills, tried on a figure that stands beside it.
class ShopCharacter : public UICanvas {
public:
    static void Describe(Schema<ShopCharacter>& schema);

    /// Shows the figure as the camera sees it flat, and puts the camera back as it was on the way out.
    void Show(bool isShown, bool isHideMain = true) override;
    void OnBackPressed() override;

    void Init();
    void ActiveContentTab(int idTab);
    void ReloadLayoutShopHat();
    void ReloadLayoutShopSkin();
    void ReloadLayoutShopPet();
    void ReloadLayoutShopSkill();

    void ChangePet(int id);
    void InitPet();
    void MakePetDoActionRepeating();
    void MakePetDoAction();

    void SetupTabBottom(int currentTab, int countTab);
    void ActiveNotiNotEnoughtGold(SceneObject& trans);
    void SetParentNotiNotEnoughtGold(SceneObject& trans);
    void DisableNotiNotEnoughtGold();

    SkinChanger& GetSkinChanger() const { return *skinChanger; }

    /// By `TypeTabShopCharacter`.
    std::vector<Ref<TabEquipmentCharacter>> listContents;
    std::vector<Ref<TabTopShopCharacter>> listTabsTop;
    Ref<DataShopSkin> dataShopSkin;
    Ref<SkinChanger> skinChanger;
    Ref<SceneObject> transPets;
    std::map<int, Ref<SceneObject>> dictObjPets;
    Ref<SceneObject> currentPet;
    std::vector<Ref<ElementTabBottom>> listObjTabBottom;
    Ref<SceneObject> objNotEnoughtGold;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void ReloadLayout(TypeTabShopCharacter tab, bool isRestPosTab);
    Ref<SceneObject> CreatePet(int id);
    Sequence RepeatPetAction();
    /// Where the figure stands, in front of the camera.
    void PlaceStage();

    /// The figure and its pets, which the camera sees only while the shop is open.
    Ref<SceneObject> stage;
    /// Half of the height that the camera sees while the shop is open, on a screen of 16:9 or wider.
    float previewSize = 1.3f;
    /// The stage's place before it is fitted to the screen's shape.
    std::optional<Vec3> stageAt;
    JobHandle petActions;
};

}  // namespace fennick
