/*
 * Floats a rigid body by applying forces at sample points cut from its collider. SetUp runs once,
 * on the first frame or on the first entry into water, and stores the points in the body's space
 * together with the lift for each. The trigger callbacks keep inWater and the surface height, and
 * the physics step reads both. Until SetUp has filled the points, the step does nothing.
 */
#include "game/world/water/buoyancy.h"

#include <array>
#include <cmath>

#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/schema.h"

namespace fennick {
namespace {

/// How far back from a point the rays that test it for being inside the mesh start.
constexpr float kInsideRayLength = 1000;
constexpr std::array kInsideDirections{kUp, -kUp, kRight, -kRight, kForward, -kForward};

}  // namespace

CONTENT_TYPE(Buoyancy);

void Buoyancy::Describe(Schema<Buoyancy>& schema) {
    schema.Field("density", &Buoyancy::density);
    schema.Field("slicesPerAxis", &Buoyancy::slicesPerAxis);
    schema.Field("isConcave", &Buoyancy::isConcave);
    schema.Field("voxelsLimit", &Buoyancy::voxelsLimit);
    schema.Field("initOnStart", &Buoyancy::initOnStart);
    schema.Field("autoGetComponents", &Buoyancy::autoGetComponents);
    schema.Field("buoyancyRigidbody", &Buoyancy::buoyancyRigidbody);
    schema.Field("buoyancyCollider", &Buoyancy::buoyancyCollider);
    schema.Field("buoyancyMeshCollider", &Buoyancy::buoyancyMeshCollider);
    schema.Operation("UpdateForceOffset", &Buoyancy::UpdateForceOffset);
}

void Buoyancy::OnCreate() {
    if (!autoGetComponents) return;
    // A component found here replaces the reference set in content; one that is not found leaves
    // that reference as it was.
    if (const auto body = Find<RigidBody>()) buoyancyRigidbody = body;
    if (const auto collider = Find<Collider>()) buoyancyCollider = collider;
    if (const auto mesh = Find<MeshCollider>()) buoyancyMeshCollider = mesh;
}

void Buoyancy::OnFirstFrame() {
    // Entry into water may already have started the set-up before the first frame.
    if (initOnStart && !inited) Run(SetUp());
}

Sequence Buoyancy::SetUp() {
    // Set before the checks, so a set-up that stops for lack of a body or collider is not repeated
    // at every entry into water.
    inited = true;
    if (isConcave) {
        hasMeshCollider = static_cast<bool>(buoyancyMeshCollider);
        if (!hasMeshCollider) Log::Error("Concave Buoyant object requires a mesh collider");
    } else if (!buoyancyCollider) {
        Log::Error("Non-Concave Buoyant object requires a mesh collider");
    }
    // A body with nothing to slice, or a collider with no body to push, has no points, and so feels no water. A concave
    // one without its mesh is cut by its bounds like any other.
    if (!buoyancyCollider || !buoyancyRigidbody) co_return;

    SceneObject& body = buoyancyRigidbody->Object();
    const Quat rotation = body.GetRotation();
    // The bounds are aligned to the world's axes, so a tilted body would be measured by a larger
    // box. It stays unrotated until the points are cut and converted to its space.
    body.SetRotation(kNoRotation);
    const Bounds bounds = buoyancyCollider->GetBounds();
    const Vec3 size = bounds.GetSize();
    // Half a cell's height, taken from the shortest side: a box of 2 x 1 x 4 with 2 slices gives 1
    // / 4 = 0.25.
    voxelHalfHeight = std::min({size.x, size.y, size.z}) / (2.f * static_cast<float>(slicesPerAxis));

    voxels = hasMeshCollider && isConcave ? SliceConcave(bounds) : SliceConvex(bounds);
    WeldPoints(voxels, voxelsLimit);
    // Mass 10 at density 500 is a volume of 0.02. With gravity at 9.81 that makes a total lift of
    // 0.02 * 9.81 * 1000 = 196.2, or about 24.5 for each of 8 points. The division comes after
    // welding, so merging points does not change the total.
    const float volume = buoyancyRigidbody->GetMass() / density;
    const float perPoint =
        volume * std::abs(Physics::GetGravity().y) * WaterDensity / static_cast<float>(voxels.size());
    localArchimedesForce = {0, perPoint, 0};
    body.SetRotation(rotation);
    co_await NextFrame();
}

std::vector<Vec3> Buoyancy::SliceConvex(const Bounds& bounds) const {
    const SceneObject& body = buoyancyRigidbody->Object();
    const float slices = static_cast<float>(slicesPerAxis);
    std::vector<Vec3> points;
    for (int ix = 0; ix < slicesPerAxis; ++ix) {
        for (int iy = 0; iy < slicesPerAxis; ++iy) {
            for (int iz = 0; iz < slicesPerAxis; ++iz) {
                // The half step picks cell centres: 2 slices give points at 1/4 and 3/4 of each
                // side, 8 in all.
                const Vec3 cell{static_cast<float>(ix) + 0.5f, static_cast<float>(iy) + 0.5f,
                                static_cast<float>(iz) + 0.5f};
                points.push_back(body.PointToLocal(bounds.min + cell * bounds.GetSize() / slices));
            }
        }
    }
    return points;
}

std::vector<Vec3> Buoyancy::SliceConcave(const Bounds& bounds) const {
    const bool wasConvex = buoyancyMeshCollider->IsConvex();
    // A convex hull would close over the mesh's hollows and make them count as inside. The former
    // setting is put back before returning.
    buoyancyMeshCollider->SetConvex(false);
    const SceneObject& body = buoyancyRigidbody->Object();
    std::vector<Vec3> points;
    for (const Vec3& local : SliceConvex(bounds)) {
        if (IsInsideMesh(body.PointToWorld(local))) points.push_back(local);
    }
    // SetUp divides by the number of points, so a mesh too thin to hold any cell centre still gets
    // one.
    if (points.empty()) points.push_back(body.PointToLocal(bounds.GetCenter()));
    buoyancyMeshCollider->SetConvex(wasConvex);
    return points;
}

bool Buoyancy::IsInsideMesh(Vec3 point) const {
    // Each ray runs from far outside up to the point, and all six must meet the mesh on the way. A
    // point in the hollow of an open bowl has no hit from above, so it counts as outside.
    return std::ranges::all_of(kInsideDirections, [&](Vec3 direction) {
        return buoyancyMeshCollider->CastRay({point - direction * kInsideRayLength, direction}, kInsideRayLength)
            .has_value();
    });
}

void WeldPoints(std::vector<Vec3>& points, int targetCount) {
    if (targetCount < 2) return;
    while (points.size() > 2 && points.size() > static_cast<size_t>(targetCount)) {
        size_t first = 0;
        size_t second = 1;
        float best = kInfinity;
        for (size_t i = 0; i < points.size(); ++i) {
            for (size_t j = i + 1; j < points.size(); ++j) {
                const float gap = DistanceSquared(points[i], points[j]);
                if (gap < best) {
                    best = gap;
                    first = i;
                    second = j;
                }
            }
        }
        const Vec3 middle = (points[first] + points[second]) / 2.f;
        // The second index is always the larger one, so erasing it first keeps the first index
        // valid.
        points.erase(points.begin() + static_cast<std::ptrdiff_t>(second));
        points.erase(points.begin() + static_cast<std::ptrdiff_t>(first));
        points.push_back(middle);
    }
}

void Buoyancy::OnPhysicsStep() {
    if (!inWater || voxels.empty()) return;
    const SceneObject& body = buoyancyRigidbody->Object();
    const float mass = buoyancyRigidbody->GetMass();
    for (const Vec3& voxel : voxels) {
        const Vec3 point = body.PointToWorld(voxel);
        if (point.y - voxelHalfHeight >= surfaceHeight) continue;
        // The share of the cell under water, 0.5 when its centre is level with the surface. With a
        // half height of 0.25 and a centre 0.1 below the surface it is 0.1 / 0.5 + 0.5 = 0.7.
        const float submerged = std::clamp((surfaceHeight - point.y) / (2 * voxelHalfHeight) + 0.5f, 0.f, 1.f);
        const Vec3 velocity = buoyancyRigidbody->GetVelocityAt(point);
        // The root makes the lift rise early: a quarter submerged gives half the full lift.
        // Damping and offset are not divided among the points, so more points strengthen both.
        const Vec3 force = std::sqrt(submerged) * localArchimedesForce - velocity * Dampener * mass + forceOffset;
        buoyancyRigidbody->AddForceAt(force, point, ForceMode::Force);
    }
}

void Buoyancy::OnTriggerBegin(Collider& other) {
    if (!other.HasTag(kWaterTag)) return;
    inWater = true;
    const Bounds water = other.GetBounds();
    // The top of the water's bounds, read on entry only; water that moves afterwards is not
    // followed.
    surfaceHeight = water.GetCenter().y + water.GetSize().y / 2;
    if (!inited) Run(SetUp());
}

void Buoyancy::OnTriggerEnd(Collider& other) {
    if (other.HasTag(kWaterTag)) inWater = false;
}

}  // namespace fennick
