/*
 * Gives spawners three kinds of area: a circle, a rectangle and a single point. `IsWithinRange`
 * tells whether a place belongs to the area. The circle and the rectangle also pick a random place
 * and move it to the nearest navigation point, with an empty result when none is near enough. The
 * single point moves itself on to the navigation mesh once, on creation.
 */
#include "game/weapons/pickups/weapon_picker_areas.h"

#include "base/random.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/schema.h"
#include "game/shell/utilities/logger.h"
#include "game/shell/utilities/vector_ulti.h"

namespace fennick {

CONTENT_TYPE(WeaponPickerCircleSpawner);
CONTENT_TYPE(WeaponPickerRectangleSpawner);
CONTENT_TYPE(WeaponPickerDirectSpawner);

void WeaponPickerCircleSpawner::Describe(Schema<WeaponPickerCircleSpawner>& schema) {
    schema.Extends<WeaponPickerSpawner>();
    schema.Field("radius", &WeaponPickerCircleSpawner::radius);
}

bool WeaponPickerCircleSpawner::IsWithinRange(Vec3 position) const {
    // Compares squares to spare a root. Height counts too, so the area is really a ball.
    return DistanceSquared(GetPosition(), position) < radius * radius;
}

std::optional<Vec3> WeaponPickerCircleSpawner::GetRandomPosition() const {
    // This scales a point that already lies at random within the unit circle, so places crowd
    // towards the centre: a reach of 4 and a point 0.5 out give 2.
    const float reach = Random::Range(0.f, radius);
    const Vec3 source = Object().PointToWorld(reach * VectorUlti::ToVectorXZ(Random::InsideUnitCircle()));
    // The search goes up to `radius` from the source, so the result may lie outside the circle.
    std::optional<Vec3> point = Navigation::FindNearestPoint(source, radius);
    if (!point) Logger::Log(Object().name + " " + VectorUlti::ToText(source));
    return point;
}

void WeaponPickerRectangleSpawner::Describe(Schema<WeaponPickerRectangleSpawner>& schema) {
    schema.Extends<WeaponPickerSpawner>();
    schema.Field("size", &WeaponPickerRectangleSpawner::size);
}

bool WeaponPickerRectangleSpawner::IsWithinRange(Vec3 position) const {
    // In local space a turned rectangle needs no special care. Height is ignored, and a `size.x`
    // of 6 accepts x between -3 and 3, without the ends.
    const Vec3 local = Object().PointToLocal(position);
    return std::abs(local.x) < size.x / 2 && std::abs(local.z) < size.z / 2;
}

std::optional<Vec3> WeaponPickerRectangleSpawner::GetRandomPosition() const {
    const Vec3 local{Random::Range(-size.x / 2, size.x / 2), 0, Random::Range(-size.z / 2, size.z / 2)};
    // Searches as far as the diagonal of `size`: 5 units for 3 by 0 by 4.
    std::optional<Vec3> point = Navigation::FindNearestPoint(Object().PointToWorld(local), length(size));
    if (!point) Logger::Log(GetDebugName() + " failed to random position " + VectorUlti::ToText(GetPosition()));
    return point;
}

bool WeaponPickerDirectSpawner::IsWithinRange(Vec3 position) const {
    constexpr float kSamePointSquared = 9.9999994e-11f;
    // The square of about 0.00001 units, which allows for little more than rounding.
    return DistanceSquared(GetPosition(), position) < kSamePointSquared;
}

void WeaponPickerDirectSpawner::OnCreate() {
    constexpr float kFloorSearchDistance = 1;
    // With no navigation point within one unit, the spawner stays where it was placed.
    if (const std::optional<Vec3> floor = Navigation::FindNearestPoint(GetPosition(), kFloorSearchDistance)) {
        Object().SetPosition(*floor);
    } else {
        Logger::Log("Cannot find a position on navmesh!");
    }
}

}  // namespace fennick
