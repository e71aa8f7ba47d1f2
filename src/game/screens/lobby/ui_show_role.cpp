/*
 * Fills the role card from the current level's playerRole at each showing. A level must be
 * registered and its role settled before Show(true), since Init reads them at once and does not
 * follow later changes.
 */
#include "game/screens/lobby/ui_show_role.h"

#include "engine/scene/schema.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/shop/data_texture.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/level/level_manager.h"
#include "game/shell/records/player_data_manager.h"

namespace fennick {

CONTENT_TYPE(UiShowRole);

void UiShowRole::Describe(Schema<UiShowRole>& schema) {
    schema.Extends<UICanvas>();
    schema.Required("imgBackground", &UiShowRole::imgBackground);
    schema.Required("txtRole", &UiShowRole::txtRole);
    schema.Required("imgWeapon", &UiShowRole::imgWeapon);
    schema.Field("listObjImposter", &UiShowRole::listObjImposter);
    schema.Field("humanColor", &UiShowRole::humanColor);
}

void UiShowRole::Show(bool isShown, bool /*isHideMain*/) {
    UICanvas::Show(isShown, false);
    if (isShow) Init();
}

void UiShowRole::Init() {
    const Role role = GameManager::Instance->GetCurrentLevelManager()->playerRole;
    // Background and name get the same colour, whatever the role.
    imgBackground->color = txtRole->color = humanColor;
    txtRole->text = ToString(role);
    // Changes the label's own text in place, one byte at a time, which suits names in plain ASCII
    // letters.
    for (char& letter : txtRole->text) letter = static_cast<char>(std::toupper(letter));
    for (const Ref<SceneObject>& object : listObjImposter) object->SetActive(true);
    // The role's number is the index, so the icons must follow the order of Role.
    imgWeapon->texture = PlayerDataManager::Instance->dataTexture->ListIconRoles.at(static_cast<int>(role));
    imgWeapon->fit = ImageFit::Contain;
}

}  // namespace fennick
