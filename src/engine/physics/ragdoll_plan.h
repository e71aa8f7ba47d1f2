#pragma once

#include <string>
#include <vector>

#include "base/enum.h"
#include "base/math.h"
#include "engine/scene/assets.h"

namespace fennick {

NAMED_ENUM(LimbShape, Capsule, Box, Sphere);

/// One bone of a ragdoll. It is joined to the nearest such bone above it, with the ranges of a `Joint`.
struct LimbPlan {
    static void Describe(Schema<LimbPlan>& schema);

    /// A final * stands for R and for L, which gets the mirrored ranges.
    std::string bone;
    LimbShape shape = LimbShape::Capsule;
    float mass = 1;
    Vec2 bend;
    Vec2 twist;
    Vec2 swing;
};

/// How to make a ragdoll of any model with a certain skeleton. The object key `ragdoll` applies one.
class RagdollPlan : public DataAsset {
public:
    static void Describe(Schema<RagdollPlan>& schema);

    /// Gives each bone a body, a joint and a collider that fits its skin. The model must be in its rest pose.
    void Apply(SceneObject& figure, bool kinematic) const;

private:
    std::vector<LimbPlan> limbs;
};

}  // namespace fennick
