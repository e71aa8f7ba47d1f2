#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/simulation/bullet.h"

// Geometric questions about one placed shape. The hits leave `collider` empty.
namespace fennick {

/// When a sweep reports what it touches at its start.
enum class Touched { IfInTheWay, Always };

Bounds BoundsOf(const btCollisionObject& target);
Vec3 ClosestPointOn(const btCollisionObject& target, Vec3 point);
void AppendSurface(const btCollisionObject& target, std::vector<Vec3>& corners);

/// Whether the two are no more than `gap` apart.
bool IsWithin(float gap, const btConvexShape& shape, const btTransform& pose, const btCollisionObject& target);
/// False for two triangle meshes.
bool IsWithin(float gap, const btCollisionObject& a, const btCollisionObject& b);

std::optional<RayHit> CastRayAt(const btCollisionObject& target, const Ray& ray, float maxDistance);
std::optional<RayHit> Sweep(const btConvexShape& shape, const btTransform& pose, Vec3 direction, float maxDistance,
                            const btCollisionObject& target, Touched touched);

}  // namespace fennick
