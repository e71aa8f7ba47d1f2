#pragma once

#include "game/data/roles/role_data.h"
#include "game/data/roles/weapon_shapes.h"

namespace fennick {

/// Base of the roles that attack.
class ArmedRoleData : public RoleData {
public:
    static void Describe(Schema<ArmedRoleData>& schema);

    float GetCoolDownInterval() const override { return coolDownInterval; }

    float coolDownInterval = 0.5f;
};

/// A role that catches or strikes whoever is in a cone in front of it.
class ConeFOVData : public ArmedRoleData, public ConeShape {
public:
    static void Describe(Schema<ConeFOVData>& schema);

    ConeFOVData() = default;
    ConeFOVData(float fov, float viewDistance, int rayCount) : ConeShape{fov, viewDistance, rayCount} {}

    float damage = 27;
};

/// A role that strikes a rectangle of ground.
class RectangleFOVData : public ArmedRoleData, public RectangleShape {
public:
    static void Describe(Schema<RectangleFOVData>& schema);
};

/// Base of the roles that attack from afar.
class RangedRoleData : public ArmedRoleData {
public:
    static void Describe(Schema<RangedRoleData>& schema);

    float range = 50;
    /// Seconds.
    float loadBulletSpeed = 0.5f;
    float damage = 10;
};

/// A role with a gun.
class GunData : public RangedRoleData {
public:
    static void Describe(Schema<GunData>& schema);

    int magazine = 10;
    float accuracy = 1;
    bool fireWithScope = false;
};

/// A monster that throws or spits.
class ZombieRangeData : public RangedRoleData {};

}  // namespace fennick
