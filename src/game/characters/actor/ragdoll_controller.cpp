/*
 * Switches a body between animation and physics, saving the bones' local poses on the way in and
 * restoring them on the way out. Three seconds after going loose the bones are frozen where they
 * lie, though the ragdoll still counts as active. Saved poses match bones by index, so the bone
 * list must stay the same in between.
 */
#include "game/characters/actor/ragdoll_controller.h"

#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/schema.h"

namespace fennick {
namespace {

constexpr int kBoneLayer = 9;
constexpr int kSettledLayer = 2;

void SetLoose(RigidBody& bone, bool loose, int layer) {
    bone.Object().SetLayer(layer);
    bone.SetKinematic(!loose);
    // Bones that collided while animated would shove props and each other about, at a cost in every step.
    bone.SetDetectCollisions(loose);
}

}  // namespace

void RagdollController::Describe(Schema<RagdollController>& schema) {
    schema.Field("active", &RagdollController::active);
    schema.Required("ragdollRigidbodies", &RagdollController::ragdollRigidbodies);
    schema.Field("animator", &RagdollController::animator);
    schema.Field("hip", &RagdollController::hip);
    schema.Field("head", &RagdollController::head);
}

void RagdollController::OnCreate() {
    if (!animator) animator = Find<Animator>();
    defaultLocalPosition = Object().GetLocalPosition();
    defaultLocalRotation = Object().GetLocalRotation();
    // Clearing the flag first makes a body that is set active from the start count as a real
    // change, so its poses are saved and its animator is switched off.
    SetRagdollActive(std::exchange(active, false));
}

void RagdollController::SetRagdollActive(bool isActive) {
    // Drops a pending freeze, which would otherwise cut short a later fall.
    StopSequences();
    const bool wasActive = std::exchange(active, isActive);
    if (active) Run(FreezeWhenSettled());

    cachedPositions.resize(ragdollRigidbodies.size());
    cachedRotations.resize(ragdollRigidbodies.size());
    for (size_t i = 0; i < ragdollRigidbodies.size(); ++i) {
        SceneObject& bone = ragdollRigidbodies[i]->Object();
        // Activating twice must not save again, or the fallen poses would replace the animated
        // ones. It does loosen the bones and restart the three seconds.
        if (active && !wasActive) {
            cachedPositions[i] = bone.GetLocalPosition();
            cachedRotations[i] = bone.GetLocalRotation();
        } else if (wasActive && !active) {
            bone.SetLocalPosition(cachedPositions[i]);
            bone.SetLocalRotation(cachedRotations[i]);
        }
        SetLoose(*ragdollRigidbodies[i], active, kBoneLayer);
    }
    if (animator && active != wasActive) animator->SetEnabled(!active);
}

Sequence RagdollController::FreezeWhenSettled() {
    constexpr float kSettlingSeconds = 3;
    co_await Seconds(kSettlingSeconds);
    for (const Ref<RigidBody>& bone : ragdollRigidbodies) SetLoose(*bone, false, kSettledLayer);
}

CONTENT_TYPE(RagdollController);

}  // namespace fennick
