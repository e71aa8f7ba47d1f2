#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace fennick {

class Animator;
class RigidBody;

/// Hands a body's bones over to physics, and back to its animator.
class RagdollController : public Component {
public:
    static void Describe(Schema<RagdollController>& schema);

    /// Written by `SetRagdollActive`.
    bool active = false;
    std::vector<Ref<RigidBody>> ragdollRigidbodies;
    Ref<Animator> animator;
    Ref<RigidBody> hip;
    Ref<RigidBody> head;
    Vec3 defaultLocalPosition = kZero;
    Quat defaultLocalRotation = kNoRotation;

    void SetRagdollActive(bool isActive);

private:
    void OnCreate() override;
    Sequence FreezeWhenSettled();

    std::vector<Vec3> cachedPositions;
    std::vector<Quat> cachedRotations;
};

}  // namespace fennick
