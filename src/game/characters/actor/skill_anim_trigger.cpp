/*
 * Forwards animation events to the weapon, which is looked up through the skin and its character
 * on each event, so a change of weapon needs no rewiring here.
 */
#include "game/characters/actor/skill_anim_trigger.h"

#include "engine/scene/schema.h"
#include "game/characters/actor/character.h"
#include "game/characters/actor/character_weapon_manager.h"
#include "game/characters/appearance/skin_changer.h"
#include "game/weapons/arms/capture_weapon.h"

namespace fennick {

void SkillAnimTrigger::Describe(Schema<SkillAnimTrigger>& schema) {
    schema.Required("skinCharacter", &SkillAnimTrigger::skinCharacter);
    schema.Operation("OnAttackFrame", &SkillAnimTrigger::OnAttackFrame);
    schema.Operation("OnPutDown", &SkillAnimTrigger::OnPutDown);
}

std::shared_ptr<Weapon> SkillAnimTrigger::GetWeapon() const {
    return skinCharacter->character->characterWeaponManager->weapon;
}

void SkillAnimTrigger::OnAttackFrame() {
    // The local shared pointer keeps the weapon alive through the call, even if the slot changes
    // meanwhile.
    if (const auto weapon = GetWeapon()) weapon->OnAttackFrame();
}

void SkillAnimTrigger::OnPutDown() {
    // The cast gives null for an empty slot and for weapons of another kind, so both are ignored.
    if (const auto weapon = std::dynamic_pointer_cast<CaptureWeapon>(GetWeapon())) weapon->Craddle();
}

CONTENT_TYPE(SkillAnimTrigger);

}  // namespace fennick
