/*
 * Describes the fields that roles have in common, and deals weapon models from a deck kept in the
 * role's data.
 */
#include "game/data/roles/role_data.h"

#include "engine/scene/schema.h"
#include "game/shell/utilities/list_ulti.h"
#include "game/weapons/models/weapon_user.h"
#include "game/world/die_posers/die_poser.h"

namespace fennick {

CONTENT_TYPE(RoleData);
CONTENT_TYPE(EmptyData);

void RoleData::Describe(Schema<RoleData>& schema) {
    schema.Field("skill", &RoleData::skill);
    schema.Field("weaponUsers", &RoleData::weaponUsers);
    schema.Field("color", &RoleData::color);
    schema.Field("speed", &RoleData::speed);
    schema.Field("turningSpeed", &RoleData::turningSpeed);
    schema.Field("maxHP", &RoleData::maxHP);
    schema.Field("ultiSpeed", &RoleData::ultiSpeed);
    schema.Field("hearingRadius", &RoleData::hearingRadius);
    schema.Field("diePoser", &RoleData::diePoser);
}

int RoleData::GetIdWeaponRandom() {
    // A deck larger than the weapon list was made for a longer one and is thrown away. Otherwise
    // five leftover indices could yield a 4 when only three weapons remain.
    if (listIdWeaponRandom.size() > weaponUsers.size()) listIdWeaponRandom.clear();
    return ListUlti::DealIndex(listIdWeaponRandom, weaponUsers.size());
}

}  // namespace fennick
