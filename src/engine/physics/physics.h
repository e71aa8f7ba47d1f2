#pragma once

#include <span>

#include "engine/physics/collider.h"

namespace fennick {

enum class Triggers { Include, Ignore };

/// Which colliders a query sees: `{mask}` or `{mask, Triggers::Ignore}`.
struct QueryFilter {
    static constexpr int kIgnoreRaysLayer = 2;

    LayerMask layers = ~LayerMask{1u << kIgnoreRaysLayer};
    Triggers triggers = Triggers::Include;
};

/// Questions about the colliders as they stand at this moment. Those that fill a buffer put the nearest first, drop
/// what does not fit, and return the count.
namespace Physics {

Vec3 GetGravity();
/// The enabled colliders of active objects, in the order that they came to be so.
std::vector<Ref<Collider>> GetColliders();

// A ray does not hit a collider that it starts in, nor the back of a triangle. Its direction may have any length.
std::optional<RayHit> CastRay(const Ray& ray, float maxDistance = kInfinity, QueryFilter filter = {});
int CastRay(const Ray& ray, float maxDistance, std::span<RayHit> hits, QueryFilter filter = {});
std::optional<RayHit> CastLine(Vec3 from, Vec3 to, QueryFilter filter = {});

/// Sweeps a box whose centre starts at the ray's origin. What it touches already is reported at distance 0 with its
/// true normal if it is a trigger or lies in the way: a sweep downwards finds the floor underfoot, but not the wall
/// alongside.
int CastBox(const Ray& path, Vec3 halfExtents, Quat rotation, float maxDistance, std::span<RayHit> hits,
            QueryFilter filter = {});

int OverlapSphere(Vec3 center, float radius, std::span<Ref<Collider>> found, QueryFilter filter = {});
int OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation, std::span<Ref<Collider>> found, QueryFilter filter = {});

}  // namespace Physics
}  // namespace fennick
