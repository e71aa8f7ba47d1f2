#pragma once

#include <vector>

#include "engine/physics/rigid_body.h"

namespace fennick {

class Animator;
class InteractableRagdoll;

/// Switches a family member's body between its animation and physics.
class HumanRagdoll : public Component {
public:
    static void Describe(Schema<HumanRagdoll>& schema);

    void EnableRagdoll();
    void DisableRagdoll();
    void AddForce(int boneIndex, Vec3 force, ForceMode forceMode);
    void ToggleInteractableRagdolls(bool isOn);
    /// Whether the pet has one of the limbs in its paw.
    bool IsHeld() const;
    /// Remembers the pose to get up in.
    void StoreRagdollBonesDetails();

    /// Seconds out of view before the member gets up.
    float outsideOfCamTime = 5;
    /// The limbs that the pet can grab. The first one tells whether the body is in view.
    std::vector<Ref<InteractableRagdoll>> interactableRagdolls;
    Ref<SceneObject> hips;
    bool isActive = false;
    Event<> onFall;
    Event<> onGetUp;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void FindBones();

    /// Every body from the hips down, hips first.
    std::vector<Ref<RigidBody>> bones;
    std::vector<Ref<Collider>> boneColliders;
    std::vector<Quat> rotations;
    Vec3 hipsPosition = kZero;
    Ref<Animator> animator;
};

}  // namespace fennick
