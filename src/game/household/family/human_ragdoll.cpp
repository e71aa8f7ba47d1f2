/*
 * Hands the bones below the hips to the simulation on a fall and takes them back on getting up.
 * OnCreate has to gather the bones, store a pose and only then disable the ragdoll, because
 * DisableRagdoll reads the stored rotations by bone index. EnableRagdoll stores the pose again
 * before it frees the bones, and DisableRagdoll restores it. Both may be called repeatedly: the
 * events are raised only when isActive changes.
 */
#include "game/household/family/human_ragdoll.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/scene/schema.h"
#include "game/household/family/interactable_ragdoll.h"
#include "game/household/interaction/collide_handler.h"
#include "game/household/interaction/interact_manager.h"

namespace fennick {

CONTENT_TYPE(HumanRagdoll);

void HumanRagdoll::Describe(Schema<HumanRagdoll>& schema) {
    schema.Field("outsideOfCamTime", &HumanRagdoll::outsideOfCamTime);
    schema.Required("interactableRagdolls", &HumanRagdoll::interactableRagdolls);
    schema.Required("hips", &HumanRagdoll::hips);
    schema.Required("animator", &HumanRagdoll::animator);
    schema.Field("onFall", &HumanRagdoll::onFall);
    schema.Field("onGetUp", &HumanRagdoll::onGetUp);
    schema.AfterLoad([](const HumanRagdoll& ragdoll) {
        if (ragdoll.interactableRagdolls.empty()) throw Error("a ragdoll needs a limb to grab");
    });
}

void HumanRagdoll::OnCreate() {
    FindBones();
    StoreRagdollBonesDetails();
    DisableRagdoll();
}

void HumanRagdoll::OnFirstFrame() {
    for (const Ref<InteractableRagdoll>& limb : interactableRagdolls) {
        InteractManager::Instance->collideHandler->AddObject(limb->naturalCollider, limb);
    }
}

void HumanRagdoll::FindBones() {
    bones = hips->FindAllInChildren<RigidBody>();
    boneColliders = hips->FindAllInChildren<Collider>();
}

void HumanRagdoll::StoreRagdollBonesDetails() {
    // The ground position is the member's and the height is that of the hips: a member at (3, 0,
    // 4) with hips at y 0.9 gives (3, 0.9, 4).
    hipsPosition = Flat(GetPosition()) + kUp * hips->GetPosition().y;
    rotations.clear();
    for (const Ref<RigidBody>& bone : bones) rotations.push_back(bone->Object().GetRotation());
}

void HumanRagdoll::EnableRagdoll() {
    StoreRagdollBonesDetails();
    // An animator left on would go on posing the bones that the simulation is to move.
    animator->SetEnabled(false);
    for (const Ref<RigidBody>& bone : bones) {
        bone->SetDetectCollisions(true);
        bone->SetKinematic(false);
    }
    for (const Ref<Collider>& collider : boneColliders) collider->SetTrigger(false);
    ToggleInteractableRagdolls(true);
    if (!std::exchange(isActive, true)) onFall.Raise();
}

void HumanRagdoll::DisableRagdoll() {
    // The member's object may have moved since the pose was stored, so just the height is kept
    // from then.
    hipsPosition = Flat(GetPosition()) + kUp * hipsPosition.y;
    for (size_t i = 0; i < bones.size(); ++i) {
        // The bones of one who is up and about are kept out of the simulation, which then has nothing to do for them.
        bones[i]->SetDetectCollisions(false);
        // A bone that is already kinematic keeps its present pose. The hips are moved inside this
        // loop too, so they stay put unless some bone was under physics.
        if (bones[i]->IsKinematic()) continue;
        bones[i]->SetKinematic(true);
        bones[i]->Object().SetRotation(rotations[i]);
        hips->SetPosition(hipsPosition);
    }
    for (const Ref<Collider>& collider : boneColliders) collider->SetTrigger(true);
    animator->SetEnabled(true);
    ToggleInteractableRagdolls(false);
    // The call from OnCreate finds isActive false, and so raises nothing.
    if (std::exchange(isActive, false)) onGetUp.Raise();
}

void HumanRagdoll::AddForce(int boneIndex, Vec3 force, ForceMode forceMode) {
    // An index outside the list makes at throw.
    bones.at(boneIndex)->AddForce(force, forceMode);
}

void HumanRagdoll::ToggleInteractableRagdolls(bool isOn) {
    for (const Ref<InteractableRagdoll>& limb : interactableRagdolls) limb->isInteractable = isOn;
}

bool HumanRagdoll::IsHeld() const {
    return std::ranges::any_of(interactableRagdolls, [](const auto& limb) { return limb->IsHeld(); });
}

}  // namespace fennick
