/*
 * Hides a character by swapping or disabling its renderers, and makes it unable to die for as long
 * as that lasts. The constructor takes over from older invisibilities on the same collector,
 * records the real materials if none did so before, and conceals everything. The timer or Clear
 * then leads to TurnVisible, which restores the look from the shared table, but only in the newest
 * processor. Weapons changed in the meantime are recorded and concealed as they come.
 */
#include "game/world/processors/invisible_resource_processor.h"

#include "engine/render/mesh_renderer.h"
#include "game/characters/actor/character.h"
#include "game/characters/appearance/skin_changer.h"
#include "game/data/shop/data_texture_skin.h"
#include "game/shell/flow/game_manager.h"
#include "game/weapons/models/weapon_user.h"
#include "game/world/collectibles/collector.h"

namespace fennick {

InvisibleResourceProcessor::InvisibleResourceProcessor(const CollectibleResource& resource, Collector& collector)
    : CollectibleResourceProcessor(resource, collector) {
    for (const auto& stacked : collector.GetProcessors(resource)) {
        auto& older = static_cast<InvisibleResourceProcessor&>(*stacked);
        // When the older one's timer runs out it must not uncover the character or make it mortal
        // while this one still runs.
        older.CanTurnVisible = false;
        OriginalMaterials = older.OriginalMaterials;
    }
    // The first on the stack records the look, and must do so before TurnInvisible replaces the
    // materials.
    if (!OriginalMaterials) {
        OriginalMaterials = std::make_shared<MaterialTable>();
        for (const Ref<MeshRenderer>& renderer : GetCharacter().skinChanger->bodyRenderers) Record(renderer);
        for (const Ref<MeshRenderer>& renderer : GetCharacter().skinChanger->limbRenderers) Record(renderer);
    }
    TurnInvisible();
    // A lasting effect has no timer and ends through Clear alone.
    if (!resource.IsLasting()) timer = CallAfter(this, resource.effectiveTime, [this] { TurnVisible(); });
}

void InvisibleResourceProcessor::Clear() {
    CollectibleResourceProcessor::Clear();
    TurnVisible();
    timer.Stop();
}

void InvisibleResourceProcessor::TurnInvisible() {
    SkinChanger& skin = *GetCharacter().skinChanger;
    skin.WeaponChanged.Add(this, &InvisibleResourceProcessor::OnWeaponChanged);
    isVisible = false;
    for (const auto& [renderer, materials] : *OriginalMaterials) {
        if (renderer) Conceal(*renderer);
    }
    // The table holds body, limb and weapon renderers, so the accessory is taken off and not
    // concealed with them.
    skin.ChangeAccessory(static_cast<int>(AttachAccessory::None));
    GetCharacter().SetCanDie(false);
}

void InvisibleResourceProcessor::TurnVisible() {
    // The exchange runs first, so even a superseded processor is marked visible. A second call,
    // such as Clear after the timer has fired, stops here.
    if (std::exchange(isVisible, true) || !CanTurnVisible) return;
    SkinChanger& skin = *GetCharacter().skinChanger;
    skin.WeaponChanged.RemoveOwnedBy(this);
    for (const auto& [renderer, materials] : *OriginalMaterials) {
        if (renderer) Restore(*renderer, materials);
    }
    // Looked up from the skin worn now, not from one remembered at the start.
    skin.ChangeAccessory(
        static_cast<int>(GameManager::Instance->dataTextureSkin->skinTextures.at(skin.skin).accessory));
    CanTurnVisible = false;
    GetCharacter().SetCanDie(true);
}

void InvisibleResourceProcessor::OnWeaponChanged(const Ref<SkinChanger>&, const Ref<WeaponUser>& weapon) {
    // Older processors are still subscribed, but leave the new weapon to the newest one.
    if (!CanTurnVisible || !weapon) return;
    for (const Ref<MeshRenderer>& renderer : weapon->Object().FindAllInChildren<MeshRenderer>()) {
        // Recording comes before concealing, so that TurnVisible can give the weapon its own
        // materials back.
        Record(renderer);
        Conceal(*renderer);
    }
}

void InvisibleResourceProcessor::Record(const Ref<MeshRenderer>& renderer) {
    // A renderer seen before may already wear the ghost material, and recording it again would
    // lose the real one.
    if (!renderer || OriginalMaterials->contains(renderer)) return;
    std::vector<Ref<Material>>& materials = (*OriginalMaterials)[renderer];
    for (int slot = 0; slot < renderer->GetSlotCount(); ++slot) materials.push_back(renderer->GetMaterial(slot));
}

void InvisibleResourceProcessor::Conceal(MeshRenderer& renderer) const {
    if (GetCharacter().IsPlayer()) {
        renderer.SetMaterial(GameManager::Instance->dataTextureSkin->InvisibleMaterial);
    } else {
        renderer.SetEnabled(false);
    }
}

void InvisibleResourceProcessor::Restore(MeshRenderer& renderer, const std::vector<Ref<Material>>& materials) const {
    if (GetCharacter().IsPlayer()) {
        // Materials were recorded in slot order, so the index is the slot. A bot's were never
        // replaced, and its renderers only need enabling.
        for (int slot = 0; slot < std::ssize(materials); ++slot) renderer.SetMaterial(materials[slot], slot);
    } else {
        renderer.SetEnabled(true);
    }
}

}  // namespace fennick
