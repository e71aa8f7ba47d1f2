/*
 * Dresses a display figure each time it is enabled or refreshed. An id is taken from the save or
 * drawn at random, then its record supplies the texture, the hair or hat, and the tint. The colour
 * each renderer had at first is kept, so that a skin without a tint can restore it.
 */
#include "game/characters/appearance/skin_character.h"

#include <algorithm>

#include "base/random.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/schema.h"
#include "game/data/shop/data_texture_skin.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/records/data_level.h"
#include "game/shell/records/player_data_manager.h"

namespace fennick {

CONTENT_TYPE(SkinCharacter);

void SkinCharacter::Describe(Schema<SkinCharacter>& schema) {
    schema.Field("IsRandomSkin", &SkinCharacter::IsRandomSkin);
    schema.Required("renderers", &SkinCharacter::renderers);
    schema.Field("Hair", &SkinCharacter::Hair);
    schema.Field("Hat", &SkinCharacter::Hat);
    schema.Operation("Refresh", &SkinCharacter::Refresh);
}

void SkinCharacter::OnEnable() { Refresh(); }

void SkinCharacter::Refresh() {
    const DataTextureSkin& skins = *GameManager::Instance->dataTextureSkin;
    if (!IsRandomSkin) {
        // An unset skin, stored as -1, is shown as skin 0; the save itself is not changed.
        SetSkin(std::max(PlayerDataManager::Instance->GetIdEquipSkin(TypeEquipment::SKIN), 0));
        return;
    }
    // A newcomer sees only the first skins; every two levels reached brings one more into the draw.
    const int displayLevel = PlayerDataManager::Instance->GetDataLevel()->displayLevel;
    // Level 7 gives 3, so skins 0 to 3 can appear. The list's last index caps this at high levels.
    const int highest = std::min(displayLevel / 2, static_cast<int>(skins.skinTextures.size()) - 1);
    SetSkin(Random::Range(0, std::max(highest, 0) + 1));
}

void SkinCharacter::SetSkin(int id) {
    const DataTextureSkin::SkinTexture& skin = GameManager::Instance->dataTextureSkin->skinTextures.at(id);
    SetSkin(skin.studentTexture, skin.accessory);
    // Most skins recolour the fur rather than paint it.
    for (const Ref<MeshRenderer>& renderer : renderers) {
        for (int slot = 0; slot < renderer->GetSlotCount(); ++slot) {
            const std::string_view name = renderer->GetSlotName(slot);
            if (name != "Fur" && name != "Shirt") continue;
            // Must be read before the first `SetColor`, or a tint would be stored as the own
            // colour. There is one entry per renderer, so its first matching slot decides for the
            // others.
            if (!ownColors.contains(renderer.Get())) ownColors[renderer.Get()] = renderer->GetSurface(slot).color;
            renderer->SetColor(skin.tint.value_or(ownColors[renderer.Get()]), slot);
        }
    }
}

void SkinCharacter::SetSkin(const Ref<Texture>& tex, AttachAccessory hair) {
    for (const Ref<MeshRenderer>& renderer : renderers) renderer->SetTexture(tex);
    // At most one of the two is shown; any other accessory hides both.
    if (Hair) Hair->SetActive(hair == AttachAccessory::Hair);
    if (Hat) Hat->SetActive(hair == AttachAccessory::Hat);
}

}  // namespace fennick
