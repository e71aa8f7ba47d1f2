/*
 * Fills a character's weapon slot and steps through the roles it may carry. Filling the slot
 * cleans up the old weapon, stores the new one and renews it. Switching only changes the
 * character's role, skin and view and then announces it; it does not assign the slot itself.
 */
#include "game/characters/actor/character_weapon_manager.h"

#include "engine/scene/schema.h"
#include "game/characters/actor/character.h"
#include "game/characters/appearance/skin_changer.h"
#include "game/data/roles/role.h"
#include "game/shell/events/event_broker.h"
#include "game/weapons/arms/weapon.h"

namespace fennick {

void CharacterWeaponManager::Describe(Schema<CharacterWeaponManager>& schema) {
    schema.Field("damageMultiple", &CharacterWeaponManager::damageMultiple);
    schema.Field("weaponInventory", &CharacterWeaponManager::weaponInventory);
}

CharacterWeaponManager::CharacterWeaponManager()
    : weaponInventory{Role::M16,    Role::Gatling, Role::ShotGun, Role::Sniper,
                      Role::Pistol, Role::Bow,     Role::Bat,     Role::Sword} {}

bool CharacterWeaponManager::CanAttack() const { return weapon && weapon->CanAttack(); }

void CharacterWeaponManager::SetWeapon() { SetWeapon(Weapon::GetWeapon(Find<Character>())); }

void CharacterWeaponManager::SetWeapon(std::unique_ptr<Weapon> newWeapon) {
    // The old weapon cleans up while it is still in the slot, as the assignment below gives up the
    // slot's share of it.
    CleanUpCurrentWeapon();
    weapon = std::move(newWeapon);
    Find<Character>()->skinChanger->InitSkill();
    if (weapon) weapon->Renew();
}

// The weapon's listeners and delayed calls end with it, and must not outlive the character that they act on.
void CharacterWeaponManager::OnDestroy() { weapon.reset(); }

void CharacterWeaponManager::OnUpdate() {
    if (const auto held = weapon) held->OnUpdate();
}

void CharacterWeaponManager::CleanUpCurrentWeapon() {
    if (weapon) weapon->CleanUp();
}

void CharacterWeaponManager::SwitchWeapon() {
    const auto current = std::ranges::find(weaponInventory, Find<Character>()->role);
    // A role outside the inventory starts again at index 0. In the default list Sword is at 7, so
    // next is 8, which equals the size and wraps round to M16. The inventory must hold at least
    // one role, or `at` throws.
    const size_t next = current == weaponInventory.end() ? 0 : current - weaponInventory.begin() + 1;
    SwitchWeapon(weaponInventory.at(next == weaponInventory.size() ? 0 : next));
}

void CharacterWeaponManager::SwitchWeapon(Role weaponRole) {
    const Ref<Character> character = Find<Character>();
    character->SetRole(weaponRole);
    character->skinChanger->ChangeWeapon(weaponRole);
    character->SetPerspective(Perspective::FirstPerson);
    // Raised last, so that listeners find the new role, skin and perspective already set.
    EventBroker::GetInstance()->EmitPlayerChangeWeaponEvent();
}

CONTENT_TYPE(CharacterWeaponManager);

}  // namespace fennick
