/*
 * Answers distance, overlap, ray and sweep questions about single Bullet collision objects. A
 * target is taken as convex pieces: itself if it is convex, and otherwise its triangles near the
 * region in question. Bullet's GJK and EPA solvers measure each piece, and Sweep moves a convex
 * probe forward by the gaps they find. Rays at boxes and meshes take paths of their own, while
 * other shapes are swept with a sphere of no radius. Nothing is kept between calls.
 */
#include "engine/physics/simulation/shape_queries.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <LinearMath/btConvexHullComputer.h>

namespace fennick {
namespace {

constexpr float kTouching = 0.001f;
// A region for visiting a whole mesh. It is finite because it gets transformed into the mesh's
// space.
constexpr Bounds kEverywhere{Vec3(-1e6f), Vec3(1e6f)};

/// A convex shape and where it stands.
struct Convex {
    // Only a reference, so a Convex must not outlive its shape.
    const btConvexShape& shape;
    btTransform pose;
};

// Bullet's box may be larger than the shape, which is fine for choosing candidates but not for
// exact bounds; BoundsOf gives those for convex shapes.
Bounds LooseBoundsOf(const btCollisionShape& shape, const btTransform& pose, float margin = 0) {
    btVector3 min, max;
    shape.getAabb(pose, min, max);
    return {FromBullet(min) - margin, FromBullet(max) + margin};
}

// Null means that the target is not convex, and callers then treat it as a triangle mesh.
const btConvexShape* AsConvex(const btCollisionObject& object) {
    const btCollisionShape* shape = object.getCollisionShape();
    return shape->isConvex() ? static_cast<const btConvexShape*>(shape) : nullptr;
}

/// Visits the corners, in the mesh's own space, of its triangles that are near a region of the world.
template <class Visit>
void ForEachTriangle(const btCollisionObject& mesh, const Bounds& region, Visit&& visit) {
    struct Callback : btTriangleCallback {
        explicit Callback(Visit& visit) : visit(visit) {}
        void processTriangle(btVector3* corners, int, int) override { visit(corners); }
        Visit& visit;
    } callback(visit);
    btVector3 min, max;
    // The region is turned into the mesh's space and boxed again, so it can grow, and triangles
    // slightly outside the region may be visited too.
    btTransformAabb(ToBullet(region.min), ToBullet(region.max), 0, mesh.getWorldTransform().inverse(), min, max);
    static_cast<const btConcaveShape*>(mesh.getCollisionShape())->processAllTriangles(&callback, min, max);
}

/// Visits the target itself if it is convex, and else its triangles near the region.
template <class Visit>
void ForEachPiece(const btCollisionObject& target, const Bounds& region, Visit&& visit) {
    if (const btConvexShape* convex = AsConvex(target)) return visit(Convex{*convex, target.getWorldTransform()});
    ForEachTriangle(target, region, [&](const btVector3* corners) {
        // The triangle lives only for this visit, so the visitor may keep results but not the
        // piece.
        btTriangleShape triangle(corners[0], corners[1], corners[2]);
        // Bullet's default margin would thicken the triangle and make every gap to the mesh too
        // short.
        triangle.setMargin(0);
        visit(Convex{triangle, target.getWorldTransform()});
    });
}

/// The gap between two shapes, with the target's nearest point and its normal there. Nothing if they overlap deeply.
std::optional<RayHit> MeasureGap(const Convex& probe, const Convex& target) {
    btGjkEpaSolver2::sResults result;
    if (!btGjkEpaSolver2::Distance(&probe.shape, probe.pose, &target.shape, target.pose, {0, 1, 0}, result)) return {};
    // Bullet gives the normal in the probe's space, pointing from the target to the probe, so it
    // is turned into world space.
    const Vec3 normal = FromBullet(probe.pose.getBasis() * result.normal);
    // The solver measures the shapes without their margins. The point is therefore moved out to
    // the target's real surface, and both margins come off the distance: cores 0.5 apart with
    // margins of 0.04 have a gap of 0.42. For a sphere the margin is its radius. Where only the
    // margins overlap, the result is negative.
    const float skin = target.shape.getMargin();
    return RayHit{nullptr, FromBullet(result.witnesses[1]) + normal * skin, normal,
                  result.distance - skin - probe.shape.getMargin()};
}

RayHit MeasureOverlap(const Convex& probe, const Convex& target, Vec3 fallbackNormal) {
    btGjkEpaSolver2::sResults result;
    if (!btGjkEpaSolver2::Penetration(&probe.shape, probe.pose, &target.shape, target.pose, {0, 1, 0}, result)) {
        // If the solver finds no answer, the probe's origin and the caller's normal stand in.
        return {nullptr, FromBullet(probe.pose.getOrigin()), fallbackNormal};
    }
    return {nullptr, FromBullet(result.witnesses[1]), FromBullet(probe.pose.getBasis() * result.normal)};
}

/// Moves the probe up to the plane that parts the two, again and again until they touch.
std::optional<RayHit> Advance(Convex probe, Vec3 direction, float maxDistance, const Convex& target, Touched touched) {
    constexpr float kGrazing = 0.03f;
    constexpr int kMostAdvances = 32;
    float travelled = 0;
    // If the probe overlaps at the start and no normal can be found, the target is taken to face
    // it head on.
    Vec3 lastNormal = -direction;
    for (int i = 0; i < kMostAdvances; ++i) {
        std::optional<RayHit> gap = MeasureGap(probe, target);
        if (!gap) gap = MeasureOverlap(probe, target, lastNormal);
        if (i > 0 && gap->distance < kTouching && probe.shape.getMargin() + target.shape.getMargin() < 10 * kTouching) {
            // Without a skin between them, the last gap is too short to give a direction.
            gap->normal = lastNormal;
        }
        // How directly the probe closes in: 1 is head on, 0 is along the surface and below 0 is
        // away from it.
        const float approach = -dot(gap->normal, direction);
        if (gap->distance < kTouching) {
            // Applies only to the first measurement. A shape that rests on a floor and slides
            // along it or lifts off is not blocked by it, whereas Touched::Always reports the
            // floor even so.
            if (i == 0 && touched == Touched::IfInTheWay && approach < kGrazing) return std::nullopt;
            gap->distance = travelled;
            return gap;
        }
        // The target lies wholly behind the plane, so a probe moving along it or away can never
        // reach it.
        if (approach <= 0) return std::nullopt;
        // The way along the direction to that plane: a gap of 1 with an approach of 0.5 takes a
        // stride of 2. This cannot jump past a convex target, since the whole of it lies behind
        // the plane.
        const float stride = gap->distance / approach;
        travelled += stride;
        if (travelled > maxDistance) return std::nullopt;
        probe.pose.getOrigin() += ToBullet(direction * stride);
        lastNormal = gap->normal;
    }
    return std::nullopt;
}

/// Boxes are most of a level, and deserve an exact answer.
std::optional<RayHit> CastRayAtBox(const btBoxShape& box, const btTransform& pose, const Ray& ray, float maxDistance) {
    const btVector3 origin = pose.invXform(ToBullet(ray.origin));
    // A vector times a rotation matrix is turned by the inverse, here from world into box space.
    const btVector3 direction = ToBullet(ray.direction) * pose.getBasis();
    const btVector3 half = box.getHalfExtentsWithMargin();
    // The ray is inside the box from its last entry into a pair of faces to its first exit from
    // one. For a half size of 1, a start at x = -3 and a direction of +x, enter becomes 2 and
    // leave 4, so the hit is at 2.
    float enter = -kInfinity;
    float leave = maxDistance;
    btVector3 normal(0, 0, 0);
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to these faces never crosses them. It misses if it starts outside them,
        // and otherwise this axis sets no limit; skipping it also avoids a division by zero.
        if (direction[axis] == 0) {
            if (std::abs(origin[axis]) > half[axis]) return std::nullopt;
            continue;
        }
        const float side = direction[axis] > 0 ? -1 : 1;
        leave = std::min(leave, (-side * half[axis] - origin[axis]) / direction[axis]);
        if (const float near = (side * half[axis] - origin[axis]) / direction[axis]; near > enter) {
            enter = near;
            normal = pose.getBasis().getColumn(axis) * side;
        }
    }
    // A negative entry means that the ray starts inside the box or has it behind, and both count
    // as a miss. As leave began at maxDistance, a box too far away fails here too.
    if (enter < 0 || enter > leave) return std::nullopt;
    return RayHit{nullptr, ray.GetPoint(enter), FromBullet(normal), enter};
}

std::optional<RayHit> CastRayAtMesh(const btCollisionObject& mesh, const Ray& ray, float maxDistance) {
    const btVector3 from = ToBullet(ray.origin);
    const btVector3 to = ToBullet(ray.GetPoint(maxDistance));
    btCollisionWorld::ClosestRayResultCallback result(from, to);
    // Triangles seen from behind are not hit.
    result.m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
    btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from),
                                    btTransform(btQuaternion::getIdentity(), to), const_cast<btCollisionObject*>(&mesh),
                                    mesh.getCollisionShape(), mesh.getWorldTransform(), result);
    if (!result.hasHit()) return std::nullopt;
    // Bullet casts at the unscaled mesh, and leaves the normal in that space.
    const btMatrix3x3& basis = mesh.getWorldTransform().getBasis();
    // Normals scale inversely to points. For a mesh stretched by 2 along x, a normal of (0.71,
    // 0.71, 0) becomes (0.35, 0.71, 0) in its own space, and (0.45, 0.89, 0) once normalized.
    const btVector3 normal = basis * (result.m_hitNormalWorld * basis / mesh.getCollisionShape()->getLocalScaling());
    return RayHit{nullptr, FromBullet(result.m_hitPointWorld), FromBullet(normal.normalized()),
                  result.m_closestHitFraction * maxDistance};
}

/// No hit can lie beyond this, which makes an endless cast finite.
float LimitReach(float maxDistance, Vec3 origin, const btCollisionObject& target) {
    // The distance to the centre plus the full diagonal reaches past the far side of the bounds
    // from wherever the ray starts.
    const Bounds bounds = LooseBoundsOf(*target.getCollisionShape(), target.getWorldTransform());
    return std::min(maxDistance, distance(origin, bounds.GetCenter()) + length(bounds.GetSize()));
}

/// A box's corners, a hull's points, or points spread over a round shape.
std::vector<btVector3> OutlineOf(const btConvexShape& shape) {
    std::vector<btVector3> points;
    if (shape.isPolyhedral()) {
        const auto& polyhedron = static_cast<const btPolyhedralConvexShape&>(shape);
        for (int i = 0; i < polyhedron.getNumVertices(); ++i) polyhedron.getVertex(i, points.emplace_back());
        return points;
    }
    // The pitches of -1 and 1 find both ends of a straight side, as on an upright capsule, where a
    // level direction would yield just one. Six pitches by eight yaws make 48 points; those at the
    // poles repeat, which the hull tolerates.
    for (const float pitch : {-90.f, -45.f, -1.f, 1.f, 45.f, 90.f}) {
        for (int yaw = 0; yaw < 360; yaw += 45) {
            points.push_back(
                shape.localGetSupportingVertex(ToBullet(Euler(pitch, static_cast<float>(yaw), 0) * kForward)));
        }
    }
    return points;
}

}  // namespace

Bounds BoundsOf(const btCollisionObject& target) {
    const btTransform& pose = target.getWorldTransform();
    const btConvexShape* convex = AsConvex(target);
    if (!convex) return LooseBoundsOf(*target.getCollisionShape(), pose);
    Bounds bounds;
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-1.f, 1.f}) {
            // A row of the basis is a world axis seen from the shape's space, so this finds the
            // outermost point along it. The six points give a tight box, even for a turned shape.
            bounds.Include(FromBullet(pose * convex->localGetSupportingVertex(pose.getBasis()[axis] * side)));
        }
    }
    return bounds;
}

Vec3 ClosestPointOn(const btCollisionObject& target, Vec3 point) {
    const btSphereShape speck(0);
    // Starting with the point itself means that a target without pieces gives it back.
    RayHit nearest{.point = point, .distance = kInfinity};
    ForEachPiece(target, kEverywhere, [&](const Convex& piece) {
        const RayHit gap = MeasureGap({speck, ToBullet(point, kNoRotation)}, piece).value_or(RayHit());
        if (gap.distance < nearest.distance) nearest = gap;
    });
    // A point on or inside the target is its own closest point.
    return nearest.distance > 0 ? nearest.point : point;
}

void AppendSurface(const btCollisionObject& target, std::vector<Vec3>& corners) {
    const auto append = [&](const btVector3& local) {
        corners.push_back(FromBullet(target.getWorldTransform() * local));
    };
    const btConvexShape* convex = AsConvex(target);
    if (!convex) {
        // Each triangle adds three corners in world space, and the convex branch below keeps to
        // the same layout.
        return ForEachTriangle(target, kEverywhere, [&](const btVector3* three) { std::for_each_n(three, 3, append); });
    }
    const std::vector<btVector3> points = OutlineOf(*convex);
    btConvexHullComputer hull;
    hull.compute(&points[0].x(), sizeof(btVector3), static_cast<int>(points.size()), 0, 0);
    for (int face = 0; face < hull.faces.size(); ++face) {
        const btConvexHullComputer::Edge* first = &hull.edges[hull.faces[face]];
        const int apex = first->getSourceVertex();
        // Cuts the face into a fan around its first corner. A face with corners 0, 1, 2, 3 gives
        // 0, 1, 2 and 0, 2, 3; the walk ends at the edge that leads back to the start.
        for (const auto* edge = first->getNextEdgeOfFace(); edge->getTargetVertex() != apex;
             edge = edge->getNextEdgeOfFace()) {
            for (const int vertex : {apex, edge->getSourceVertex(), edge->getTargetVertex()}) {
                // The hull numbers its corners anew, so they are mapped back to the points it was
                // built from.
                append(points[hull.original_vertex_index[vertex]]);
            }
        }
    }
}

bool IsWithin(float gap, const btConvexShape& shape, const btTransform& pose, const btCollisionObject& target) {
    bool near = false;
    // The region is widened by the gap, or triangles close enough to count could be left out.
    ForEachPiece(target, LooseBoundsOf(shape, pose, gap), [&](const Convex& piece) {
        near = near || MeasureGap({shape, pose}, piece).value_or(RayHit()).distance <= gap;
    });
    return near;
}

bool IsWithin(float gap, const btCollisionObject& a, const btCollisionObject& b) {
    if (const btConvexShape* convex = AsConvex(a)) return IsWithin(gap, *convex, a.getWorldTransform(), b);
    // The probe must be convex, so the two swap places if only the second is.
    return AsConvex(b) && IsWithin(gap, b, a);
}

std::optional<RayHit> CastRayAt(const btCollisionObject& target, const Ray& ray, float maxDistance) {
    const btConvexShape* convex = AsConvex(target);
    if (!convex) return CastRayAtMesh(target, ray, LimitReach(maxDistance, ray.origin, target));
    if (convex->getShapeType() == BOX_SHAPE_PROXYTYPE) {
        return CastRayAtBox(static_cast<const btBoxShape&>(*convex), target.getWorldTransform(), ray, maxDistance);
    }
    const btSphereShape speck(0);
    const btTransform start = ToBullet(ray.origin, kNoRotation);
    // A ray that starts inside hits nothing, just as with boxes.
    if (IsWithin(0, speck, start, target)) return std::nullopt;
    return Sweep(speck, start, ray.direction, maxDistance, target, Touched::IfInTheWay);
}

std::optional<RayHit> Sweep(const btConvexShape& shape, const btTransform& pose, Vec3 direction, float maxDistance,
                            const btCollisionObject& target, Touched touched) {
    Bounds region = LooseBoundsOf(shape, pose, kTouching);
    // Makes an endless sweep finite. The probe's own size is added because the limit is reckoned
    // from its centre.
    const float reach =
        std::min(maxDistance, LimitReach(kInfinity, region.GetCenter(), target) + length(region.GetSize()));
    // Covers the start, the end and all between, so no triangle along the way is missed.
    region.Include({region.min + direction * reach, region.max + direction * reach});
    std::optional<RayHit> nearest;
    ForEachPiece(target, region, [&](const Convex& piece) {
        std::optional<RayHit> hit = Advance({shape, pose}, direction, reach, piece, touched);
        // On equal distances the piece visited first is kept.
        if (hit && (!nearest || hit->distance < nearest->distance)) nearest = std::move(hit);
    });
    return nearest;
}

}  // namespace fennick
