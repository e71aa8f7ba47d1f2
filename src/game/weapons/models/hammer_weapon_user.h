#pragma once

#include "game/weapons/models/weapon_user.h"

namespace fennick {

/// A model whose attack effect stands on the ground below its head.
class HammerWeaponUser : public WeaponUser {
public:
    void OnAttackFrame() override;
};

}  // namespace fennick
