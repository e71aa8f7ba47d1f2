/*
 * Runs the character shop: four pages of cards, the tab buttons above them, the page dots below,
 * and a figure with its pets that is tried on in front of the main camera. Show switches the
 * camera and the lobby over, places the figure and then calls Init, which fills the pages and
 * opens the hat tab. A tab button leads to ActiveContentTab, whose page in turn reports back
 * through SetupTabBottom to draw the dots. Pets are spawned once for each id and afterwards only
 * hidden or shown.
 */
#include "game/screens/shops/shop_character.h"

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/scene/schema.h"
#include "engine/scene/spawn.h"
#include "engine/ui/button.h"
#include "engine/ui/element.h"
#include "engine/ui/image.h"
#include "game/characters/appearance/pet_controller.h"
#include "game/characters/appearance/skin_changer.h"
#include "game/characters/camera/camera_controller.h"
#include "game/data/shop/data_shop_skin.h"
#include "game/screens/base/tab_face.h"
#include "game/screens/hub/ui_controller.h"
#include "game/screens/lobby/ui_main_lobby.h"
#include "game/screens/shops/tab_equipment_character.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/level/prefab_storage.h"
#include "game/shell/records/player_data_manager.h"
#include "game/shell/sound/sound_manager.h"
#include "game/shell/utilities/character_animator_hashed_key.h"

namespace fennick {
namespace {

// One for each TypeTabShopCharacter, whose values 0 to 3 index listContents. A new tab also needs
// its line in Init and its case in ReloadLayout.
constexpr size_t kTabCount = 4;
// The pet acts 10 seconds after the wait begins and then every 5, so at about 10, 15 and 20
// seconds.
constexpr float kFirstPetActionSeconds = 10;
constexpr float kPetActionEverySeconds = 5;

Camera& MainCamera() { return *GameManager::Instance->mainCamera->camera; }

}  // namespace

CONTENT_TYPE(TabTopShopCharacter);
CONTENT_TYPE(ElementTabBottom);
CONTENT_TYPE(ShopCharacter);

void TabTopShopCharacter::Describe(Schema<TabTopShopCharacter>& schema) {
    schema.Required("type", &TabTopShopCharacter::type);
    schema.Required("btnTab", &TabTopShopCharacter::btnTab);
    schema.Required("imgButton", &TabTopShopCharacter::imgButton);
}

void TabTopShopCharacter::OnFirstFrame() { btnTab->onClick.Add(this, &TabTopShopCharacter::OnClickBtnTab); }

void TabTopShopCharacter::OnClickBtnTab() {
    // The controller is set by ShopCharacter::Init, so the shop must have been shown before a tab
    // can be pressed.
    shopController->ActiveContentTab(static_cast<int>(type));
    SoundManager::GetInstance()->PlaySoundButton();
}

void ElementTabBottom::Describe(Schema<ElementTabBottom>& schema) {
    schema.Required("imgIcon", &ElementTabBottom::imgIcon);
    schema.Required("listSprTab", &ElementTabBottom::listSprTab);
    // Setup picks index 0 or 1, so any other count is refused at load rather than when a dot is
    // drawn.
    schema.AfterLoad([](const ElementTabBottom& dot) {
        if (dot.listSprTab.size() != 2) throw Error("a page dot needs two pictures: in view, and not");
    });
}

void ElementTabBottom::Setup(bool isActiveTab) { imgIcon->texture = listSprTab.at(isActiveTab ? 0 : 1); }

void ShopCharacter::Describe(Schema<ShopCharacter>& schema) {
    schema.Extends<UICanvas>();
    schema.Required("listContents", &ShopCharacter::listContents);
    schema.Required("listTabsTop", &ShopCharacter::listTabsTop);
    schema.Required("dataShopSkin", &ShopCharacter::dataShopSkin);
    schema.Required("skinChanger", &ShopCharacter::skinChanger);
    schema.Required("transPets", &ShopCharacter::transPets);
    schema.Required("listObjTabBottom", &ShopCharacter::listObjTabBottom);
    schema.Required("objNotEnoughtGold", &ShopCharacter::objNotEnoughtGold);
    schema.Required("stage", &ShopCharacter::stage);
    schema.Field("previewSize", &ShopCharacter::previewSize);
    schema.Operation("DisableNotiNotEnoughtGold", &ShopCharacter::DisableNotiNotEnoughtGold);
    schema.AfterLoad([](const ShopCharacter& shop) {
        if (shop.listContents.size() != kTabCount) throw Error("the shop needs a page for each tab");
    });
}

void ShopCharacter::OnFirstFrame() { stage->SetActive(isShow); }

void ShopCharacter::Show(bool isShown, bool /*isHideMain*/) {
    // The second argument is ignored and the base is told false, because the lobby is hidden and
    // brought back a few lines below.
    UICanvas::Show(isShown, false);
    Camera& camera = MainCamera();
    camera.orthographic = isShow;
    stage->SetActive(isShow);
    GameManager::Instance->uiController->UiMainLobby->Object().SetActive(!isShow);
    // Closing needs only the switches above; the pages are filled anew at the next opening.
    if (!isShow) return;
    PlaceStage();
    Init();
}

void ShopCharacter::OnFrame() {
    // Repeated while the shop is open, so a window that changes its shape is fitted again.
    if (isShow) PlaceStage();
}

// The figure rides with the camera, which the lobby moves about the room. On a screen narrower than 16:9 the camera
// sees more, so that the figure keeps its share of the width beside the panel and its feet stay where they were.
void ShopCharacter::PlaceStage() {
    Camera& camera = MainCamera();
    // Moved under the camera only when it is not there yet. Keeping the local pose turns the
    // stage's authored position into an offset from the camera.
    if (stage->GetParent().Get() != &camera.Object()) {
        stage->SetParent(&camera.Object(), Keep::LocalPose);
    }
    // Remembered once. Reading the position back each frame would apply the widening to an already
    // widened height, and the figure would drift.
    if (!stageAt) stageAt = stage->GetLocalPosition();
    constexpr float kWidestFit = 16.0f / 9;
    // At 4:3 this is 1.778 / 1.333, or about 1.333, so a previewSize of 1.3 becomes 1.733 and half
    // the visible width stays 1.733 * 1.333 = 2.31, as at 16:9. On wider screens the factor is
    // held at 1.
    const float widen = std::max(1.0f, kWidestFit / camera.GetAspect());
    camera.orthographicSize = previewSize * widen;
    // The height grows by the same factor as the view, so y divided by the view size is constant
    // and the feet keep their place on the screen.
    stage->SetLocalPosition({stageAt->x, stageAt->y * widen, stageAt->z});
}

void ShopCharacter::OnBackPressed() {
    Show(false, true);
    skinChanger->DisableAllWeapon();
    SoundManager::GetInstance()->PlaySoundButton();
}

void ShopCharacter::Init() {
    listContents.at(static_cast<int>(TypeTabShopCharacter::HAT))->Init(dataShopSkin->listDataShopHats, true);
    listContents.at(static_cast<int>(TypeTabShopCharacter::SKIN))->Init(dataShopSkin->listDataShopSkins, true);
    listContents.at(static_cast<int>(TypeTabShopCharacter::PET))->Init(dataShopSkin->listDataShopPets, true);
    listContents.at(static_cast<int>(TypeTabShopCharacter::SKILL))->Init(dataShopSkin->listDataShopSkills, true);
    // Hands each button the shop that its click handler calls.
    for (const Ref<TabTopShopCharacter>& tab : listTabsTop) tab->Init(this);
    skinChanger->InitHat();
    skinChanger->InitSkin();
    ActiveContentTab(static_cast<int>(TypeTabShopCharacter::HAT));
    InitPet();
}

void ShopCharacter::ActiveContentTab(int idTab) {
    // The notice may hang on a card of the page that is being left, so it is put away before the
    // pages change.
    DisableNotiNotEnoughtGold();
    // Hiding every page first leaves exactly one in view, whichever was open before. An idTab
    // outside 0 to 3 then throws from at().
    for (const Ref<TabEquipmentCharacter>& page : listContents) page->SetActive(false);
    const Ref<TabEquipmentCharacter>& page = listContents.at(idTab);
    page->SetActive(true);
    // Needed even for a page already at its start, because the dots are shared by all tabs and
    // still show the last one's pages.
    page->Reset();
    for (const Ref<TabTopShopCharacter>& tab : listTabsTop) {
        tab->imgButton->Find<TabFace>()->SetOpen(static_cast<int>(tab->type) == idTab);
    }
    // A skill that was being tried does not carry over to the next tab; -1 stands for no item, as
    // in InitPet.
    skinChanger->ChangeSkin(TypeEquipment::SKILL, -1);
}

void ShopCharacter::ReloadLayout(TypeTabShopCharacter tab, bool isRestPosTab) {
    // The switch covers all four tabs, so the pointer is set before it is used. A tab added to the
    // enum needs a case here.
    const std::vector<DataShop>* list = nullptr;
    switch (tab) {
        case TypeTabShopCharacter::HAT: list = &dataShopSkin->listDataShopHats; break;
        case TypeTabShopCharacter::SKIN: list = &dataShopSkin->listDataShopSkins; break;
        case TypeTabShopCharacter::PET: list = &dataShopSkin->listDataShopPets; break;
        case TypeTabShopCharacter::SKILL: list = &dataShopSkin->listDataShopSkills; break;
    }
    listContents.at(static_cast<int>(tab))->Init(*list, isRestPosTab);
}

// These four pass false, so the cards are refilled while the player stays on the same page.
void ShopCharacter::ReloadLayoutShopHat() { ReloadLayout(TypeTabShopCharacter::HAT, false); }
void ShopCharacter::ReloadLayoutShopSkin() { ReloadLayout(TypeTabShopCharacter::SKIN, false); }
void ShopCharacter::ReloadLayoutShopPet() { ReloadLayout(TypeTabShopCharacter::PET, false); }
void ShopCharacter::ReloadLayoutShopSkill() { ReloadLayout(TypeTabShopCharacter::SKILL, false); }

Ref<SceneObject> ShopCharacter::CreatePet(int id) {
    const Ref<SceneObject> pet = Spawn(PrefabStorage::Instance->Pets.at(id)->Object(), {.parent = transPets});
    pet->SetLocalPosition(kZero);
    pet->SetLocalRotation(Quat{});
    // A pet on show follows no one.
    if (const Ref<PetController> controller = pet->Find<PetController>()) controller->SetEnabled(false);
    // Kept by id, so ChangePet and InitPet find it here next time instead of spawning a second
    // one.
    dictObjPets[id] = pet;
    return pet;
}

void ShopCharacter::ChangePet(int id) {
    // Pets tried earlier stay spawned under the same parent, so all are hidden before one is
    // shown.
    for (const auto& [petId, pet] : dictObjPets) pet->SetActive(false);
    const auto found = dictObjPets.find(id);
    currentPet = found != dictObjPets.end() ? found->second : CreatePet(id);
    currentPet->SetActive(true);
    MakePetDoActionRepeating();
}

void ShopCharacter::InitPet() {
    for (const auto& [petId, pet] : dictObjPets) pet->SetActive(false);
    // Takes the pet from the player's records, so one that was merely tried does not come back
    // when the shop is opened again.
    const int id = PlayerDataManager::Instance->GetIdEquipSkin(TypeEquipment::PET);
    if (id == -1) return;
    const auto found = dictObjPets.find(id);
    if (found == dictObjPets.end()) {
        CreatePet(id);
        return;
    }
    currentPet = found->second;
    currentPet->SetActive(true);
    MakePetDoActionRepeating();
}

void ShopCharacter::MakePetDoActionRepeating() {
    // The loop below never ends by itself. Without this stop each change of pet would add another
    // loop, and the actions would pile up.
    petActions.Stop();
    petActions = Run(RepeatPetAction());
}

Sequence ShopCharacter::RepeatPetAction() {
    co_await Seconds(kFirstPetActionSeconds);
    while (true) {
        MakePetDoAction();
        co_await Seconds(kPetActionEverySeconds);
    }
}

void ShopCharacter::MakePetDoAction() {
    // The loop can outlast a pet on show, and a pet may have no animator; either way the turn
    // passes with nothing done.
    if (!currentPet) return;
    if (const Ref<Animator> animator = currentPet->Find<Animator>()) {
        animator->SetTrigger(CharacterAnimatorHashedKey::ToAnimatorHashedKey(CharacterAction::Action));
    }
}

void ShopCharacter::SetupTabBottom(int currentTab, int countTab) {
    for (const Ref<ElementTabBottom>& dot : listObjTabBottom) dot->SetActive(false);
    // The dots are limited to those the scene has. With 3 dots, 5 pages show 3, and page 4 lights
    // none of them; with 2 pages, page 1 lights the second of two.
    const int shown = std::clamp(countTab, 0, static_cast<int>(listObjTabBottom.size()));
    for (int i = 0; i < shown; ++i) {
        listObjTabBottom[i]->SetActive(true);
        listObjTabBottom[i]->Setup(false);
    }
    if (currentTab >= 0 && currentTab < shown) listObjTabBottom[currentTab]->Setup(true);
}

void ShopCharacter::ActiveNotiNotEnoughtGold(SceneObject& trans) {
    SetParentNotiNotEnoughtGold(trans);
    objNotEnoughtGold->SetActive(true);
}

void ShopCharacter::SetParentNotiNotEnoughtGold(SceneObject& trans) {
    // There is one notice for the whole shop, so showing it at a new place takes it away from the
    // last.
    objNotEnoughtGold->SetParent(&trans, Keep::LocalPose);
    // Centres nothing by itself: it only clears the offset that the kept local pose brought along
    // from the former parent.
    objNotEnoughtGold->Find<Element>()->SetOffset({0, 0});
}

void ShopCharacter::DisableNotiNotEnoughtGold() { objNotEnoughtGold->SetActive(false); }

}  // namespace fennick
