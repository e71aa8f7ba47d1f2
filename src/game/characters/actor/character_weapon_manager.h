#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace fennick {

class Character;
class Weapon;
enum class Role;

/// A character's weapon slot.
class CharacterWeaponManager : public Component {
public:
    static void Describe(Schema<CharacterWeaponManager>& schema);

    CharacterWeaponManager();

    /// Empty for an unarmed role. Shared, so that an update outlasts a change of weapon that it brings about.
    std::shared_ptr<Weapon> weapon;
    float damageMultiple = 1;
    /// The roles that `SwitchWeapon` goes round.
    std::vector<Role> weaponInventory;

    bool IsNull() const { return !weapon; }
    bool CanAttack() const;
    /// The weapon of the character's role.
    void SetWeapon();
    void SetWeapon(std::unique_ptr<Weapon> newWeapon);
    void OnUpdate();
    void CleanUpCurrentWeapon();
    void SwitchWeapon();
    void SwitchWeapon(Role weaponRole);

private:
    void OnDestroy() override;
};

}  // namespace fennick
