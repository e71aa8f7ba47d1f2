/*
 * Answers ray, box and overlap queries against all colliders in the world. Each query lets the
 * world catch up, collects candidates from its tree, tests them exactly and sorts the hits by
 * distance. The work is done in one shared buffer that the next query overwrites, so results are
 * copied out to the caller before returning. The caller's span sets how many hits are wanted, and
 * the nearest are the ones kept.
 */
#include "engine/physics/physics.h"

#include "engine/physics/simulation/physics_world.h"
#include "engine/physics/simulation/shape_queries.h"

namespace fennick {
namespace {

/// A collider that a query has found.
struct Found {
    RayHit hit;
    // Settles the order of hits at equal distance.
    std::uint32_t id;
};

/// Keeps the buffer that queries work in, so that they do not allocate.
class QueryBuffer : public System {
public:
    std::vector<Found> found;
};

/// Runs `test` on the colliders near a box that moves along `path`, and gives the nearest `most` of its hits.
template <class Test>
std::span<const Found> Gather(const Ray& path, float maxDistance, Vec3 reach, QueryFilter filter, size_t most,
                              Test&& test) {
    PhysicsWorld& world = SystemOf<PhysicsWorld>();
    // Without this the tree would still hold the poses from before the latest changes.
    world.CatchUp();
    std::vector<Found>& found = SystemOf<QueryBuffer>().found;
    // Clearing keeps the capacity. It also ends the use of any span from an earlier call, so
    // `test` must not start a query of its own.
    found.clear();
    world.tree.ForEachAlong(path, maxDistance, reach, [&](const ColliderState& state) {
        // The cheap filters come before the exact test.
        if (!state.IsDetectable() || !filter.layers.Contains(state.GetLayer())) return;
        if (filter.triggers == Triggers::Ignore && state.IsTrigger()) return;
        if (std::optional<RayHit> hit = test(state)) {
            hit->collider = state.collider;
            found.push_back({std::move(*hit), state.id});
        }
    });
    // Colliders are found in the tree's order, which says nothing about distance. The id makes the
    // order of ties repeatable.
    std::ranges::sort(found, {}, [](const Found& one) { return std::pair(one.hit.distance, one.id); });
    // The cut comes after sorting: with five hits and room for three, the two farthest are
    // dropped.
    return std::span(found).first(std::min(most, found.size()));
}

int CopyHits(std::span<const Found> found, std::span<RayHit> hits) {
    // There is no check of room here; `hits` must hold at least as many as were found, which
    // `Gather` ensures when given its size.
    std::ranges::transform(found, hits.begin(), &Found::hit);
    return static_cast<int>(found.size());
}

Vec3 ReachOf(const btConvexShape& shape, const btTransform& pose) {
    btVector3 min, max;
    shape.getAabb(pose, min, max);
    // Half the extent of the turned shape's bounds, which is how far the tree search must look to
    // each side of the path.
    return FromBullet(max - min) / 2.f;
}

int Overlap(const btConvexShape& shape, Vec3 center, Quat rotation, std::span<Ref<Collider>> colliders,
            QueryFilter filter) {
    const btTransform pose = ToBullet(center, rotation);
    // An overlap is a search along a path of length 0, so only the reach widens it.
    const auto found = Gather({center}, 0, ReachOf(shape, pose), filter, colliders.size(),
                              [&](const ColliderState& state) -> std::optional<RayHit> {
                                  if (!IsWithin(0, shape, pose, state.solid)) return std::nullopt;
                                  // The distance serves only for sorting. It runs to the
                                  // collider's bounds and not its surface, and is 0 when the
                                  // centre lies within them.
                                  return RayHit{.distance = distance(center, state.bounds.ClosestPoint(center))};
                              });
    std::ranges::transform(found, colliders.begin(), [](const Found& one) { return one.hit.collider; });
    return static_cast<int>(found.size());
}

btBoxShape MakeProbe(Vec3 halfExtents) {
    constexpr float kThinnest = 0.001f;
    // Negative extents count as positive, and a flat box is given a little thickness.
    return {ToBullet(glm::max(glm::abs(halfExtents), kThinnest))};
}

}  // namespace

Vec3 Physics::GetGravity() { return SystemOf<PhysicsWorld>().settings.gravity; }

std::vector<Ref<Collider>> Physics::GetColliders() {
    PhysicsWorld& world = SystemOf<PhysicsWorld>();
    world.CatchUp();
    std::vector<const ColliderState*> states;
    // The box without limits takes in every collider in the tree, triggers included. Sorting by id
    // then makes the order independent of the tree's layout.
    world.tree.ForEachIn({Vec3(-kInfinity), Vec3(kInfinity)}, [&](ColliderState& state) { states.push_back(&state); });
    std::ranges::sort(states, {}, &ColliderState::id);
    std::vector<Ref<Collider>> colliders;
    colliders.reserve(states.size());
    for (const ColliderState* state : states) colliders.emplace_back(state->collider);
    return colliders;
}

std::optional<RayHit> Physics::CastRay(const Ray& ray, float maxDistance, QueryFilter filter) {
    RayHit hit;
    // Room for a single hit is enough, since the nearest comes first.
    if (CastRay(ray, maxDistance, {&hit, 1}, filter) == 0) return std::nullopt;
    return hit;
}

int Physics::CastRay(const Ray& ray, float maxDistance, std::span<RayHit> hits, QueryFilter filter) {
    // With a direction of unit length, `maxDistance` and the hit distances are true lengths,
    // whatever length the caller's direction had.
    const Ray path{ray.origin, Normalized(ray.direction)};
    if (path.direction == kZero) return 0;
    const auto test = [&](const ColliderState& state) { return CastRayAt(state.solid, path, maxDistance); };
    return CopyHits(Gather(path, maxDistance, kZero, filter, hits.size(), test), hits);
}

std::optional<RayHit> Physics::CastLine(Vec3 from, Vec3 to, QueryFilter filter) {
    // The direction is normalized later, so the length of the line is passed separately. If both
    // ends coincide there is no direction, and nothing is hit.
    return CastRay({from, to - from}, distance(from, to), filter);
}

int Physics::CastBox(const Ray& path, Vec3 halfExtents, Quat rotation, float maxDistance, std::span<RayHit> hits,
                     QueryFilter filter) {
    const Ray line{path.origin, Normalized(path.direction)};
    const btBoxShape box = MakeProbe(halfExtents);
    const btTransform pose = ToBullet(path.origin, rotation);
    const auto test = [&](const ColliderState& state) {
        // Triggers and solid colliders are swept under different rules for what counts as a touch.
        return Sweep(box, pose, line.direction, maxDistance, state.solid,
                     state.IsTrigger() ? Touched::Always : Touched::IfInTheWay);
    };
    // The reach comes from the box in its turned pose, so a long box set at an angle still finds
    // what its corners would meet.
    return CopyHits(Gather(line, maxDistance, ReachOf(box, pose), filter, hits.size(), test), hits);
}

int Physics::OverlapSphere(Vec3 center, float radius, std::span<Ref<Collider>> found, QueryFilter filter) {
    return Overlap(btSphereShape(radius), center, kNoRotation, found, filter);
}

int Physics::OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation, std::span<Ref<Collider>> found,
                        QueryFilter filter) {
    return Overlap(MakeProbe(halfExtents), center, rotation, found, filter);
}

}  // namespace fennick
