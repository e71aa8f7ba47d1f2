#pragma once

#include "game/weapons/arms/cone_fov_weapon.h"

namespace fennick {

/// A monster's claws. In the player's hands a hit kills at once; in a bot's it takes a share of the victim's health
/// that grows with the level.
class ZombieWeapon : public ConeFOVWeapon {
public:
    using ConeFOVWeapon::ConeFOVWeapon;

    void Execute(const Ref<Character>& victim) override;

private:
    void OnObjectBroken() override { SpawnSlashAtEye(); }
    void Maul(const Ref<Character>& victim);
};

}  // namespace fennick
