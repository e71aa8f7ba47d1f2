#pragma once

#include <map>

#include "game/data/roles/weapon_shapes.h"
#include "game/data/roles/weapon_type.h"

namespace fennick {

class WeaponUser;

/// The cone of a kind of weapon, whoever holds it.
class ConeFOVWeaponData : public DataAsset, public ConeShape {
public:
    static void Describe(Schema<ConeFOVWeaponData>& schema);

    ConeFOVWeaponData() = default;
    ConeFOVWeaponData(float fov, float viewDistance, int rayCount) : ConeShape{fov, viewDistance, rayCount} {}
};

/// The rectangle of a kind of weapon, whoever holds it.
class RectangleFOVWeaponData : public DataAsset, public RectangleShape {
public:
    static void Describe(Schema<RectangleFOVWeaponData>& schema);
};

/// The model and the cone of each kind of weapon.
class WeaponPrefabData : public DataAsset {
public:
    static void Describe(Schema<WeaponPrefabData>& schema);

    std::map<WeaponType, Ref<WeaponUser>> WeaponUsers;
    std::map<WeaponType, Ref<ConeFOVWeaponData>> coneFOVWeaponIndexes;
};

}  // namespace fennick
