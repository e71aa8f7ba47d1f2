#pragma once

#include <vector>

#include "base/geometry.h"
#include "engine/scene/component.h"
#include "engine/scene/sequence.h"

namespace fennick {

class MeshCollider;
class RigidBody;

/// Makes a body float: its collider is cut once into a few sample points, and in every physics step each point under
/// the water surface is pushed up by its share of the displaced water, damped by its own velocity.
class Buoyancy : public Component {
public:
    static constexpr float Dampener = 0.1f;
    static constexpr float WaterDensity = 1000;
    static constexpr char kWaterTag[] = "Water";

    static void Describe(Schema<Buoyancy>& schema);

    /// A constant force added at every submerged point.
    void UpdateForceOffset(Vec3 forceOffset) { this->forceOffset = forceOffset; }
    float GetWaterLevel(float, float) const { return surfaceHeight; }
    /// Slices the collider; it ends one frame after its work is done.
    Sequence SetUp();

    float density = 500;
    int slicesPerAxis = 2;
    bool isConcave = false;
    int voxelsLimit = 16;
    bool initOnStart = false;
    bool autoGetComponents = true;
    Ref<RigidBody> buoyancyRigidbody;
    Ref<Collider> buoyancyCollider;
    Ref<MeshCollider> buoyancyMeshCollider;

    float voxelHalfHeight = 0;
    Vec3 localArchimedesForce = kZero;
    /// In the body's space.
    std::vector<Vec3> voxels;
    bool hasMeshCollider = false;
    Vec3 forceOffset = kZero;
    float surfaceHeight = 0;
    /// Read-only for others.
    bool inWater = false;
    bool inited = false;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnPhysicsStep() override;
    void OnTriggerBegin(Collider& other) override;
    void OnTriggerEnd(Collider& other) override;

    std::vector<Vec3> SliceConvex(const Bounds& bounds) const;
    std::vector<Vec3> SliceConcave(const Bounds& bounds) const;
    bool IsInsideMesh(Vec3 point) const;
};

/// Merges the closest pair of points into its midpoint until no more than `targetCount` are left. Fewer than two are
/// never aimed at.
void WeldPoints(std::vector<Vec3>& points, int targetCount);

}  // namespace fennick
