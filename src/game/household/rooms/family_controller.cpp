/*
 * Keeps the list of family members and acts on them as a group: finding one by collider, ending
 * chases, and standing up those who are knocked out. The list and the collider map must change
 * together, which AddMember and RemoveMember see to. CheckRecoverRagdolls is meant to be called at
 * intervals and adds up the time between calls for each member.
 */
#include "game/household/rooms/family_controller.h"

#include "engine/render/camera.h"
#include "engine/scene/schema.h"
#include "game/household/family/ai_controller.h"
#include "game/household/family/human.h"
#include "game/household/family/human_ragdoll.h"
#include "game/household/family/human_tolerance.h"
#include "game/household/family/interactable_ragdoll.h"

namespace fennick {

CONTENT_TYPE(FamilyController);

void FamilyController::Describe(Schema<FamilyController>& schema) {
    schema.Field("listMembers", &FamilyController::listMembers);
}

void FamilyController::AddMember(const Ref<AiController>& member) {
    // Adding the same member twice has no effect, so group actions reach each one once.
    if (std::ranges::find(listMembers, member) != listMembers.end()) return;
    listMembers.push_back(member);
    dictMembers.try_emplace(member->collider, member);
    dictTimeoutCounter.try_emplace(member, 0.f);
}

void FamilyController::RemoveMember(const Ref<AiController>& member) {
    // The map entry is found through the member's collider, which must still be the one it had
    // when added.
    if (std::erase(listMembers, member) > 0) dictMembers.erase(member->collider);
}

Ref<AiController> FamilyController::TryGetMember(const Ref<Collider>& collider) const {
    const auto found = dictMembers.find(collider);
    return found == dictMembers.end() ? nullptr : found->second;
}

void FamilyController::ToggleMembers(bool isOn) {
    for (const Ref<AiController>& member : listMembers) member->SetActive(isOn);
}

// No member equals null, so nobody is excepted.
void FamilyController::StopChase() { StopChase(nullptr); }

void FamilyController::StopChase(const Ref<AiController>& exception) {
    for (const Ref<AiController>& member : listMembers) {
        if (member != exception) member->SetChaseTarget(nullptr);
    }
}

bool FamilyController::IsChasingPlayer() const {
    return std::ranges::any_of(listMembers,
                               [](const auto& member) { return member->human && member->human->IsChasing(); });
}

void FamilyController::LetThePetBe() {
    // Dropping the targets comes first; the loop then changes the state only of those about to
    // catch.
    StopChase();
    for (const Ref<AiController>& member : listMembers) {
        if (member->human && member->human->IsAboutToCatch())
            member->human->ChangeState(member->human->GetFallbackState());
    }
}

// With a checkTime of 0.5 and an outsideOfCamTime of 3, a member gets up at the sixth unseen check
// in a row. One check in view, or held, starts the count again.
void FamilyController::CheckRecoverRagdolls(const Ref<Camera>& playerCamera, float checkTime) {
    for (const Ref<AiController>& member : listMembers) {
        // Creates the entry at 0 for members that content put straight into listMembers.
        float& unseenSeconds = dictTimeoutCounter[member];
        if (!member->IsKnockedOut()) {
            unseenSeconds = 0;
            continue;
        }
        HumanRagdoll& ragdoll = *member->humanTolerance->ragdoll;
        // One who is being dragged along behind the pet cannot get up with a limb in its paw.
        const bool isWatched =
            ragdoll.IsHeld() || IsVisible(ragdoll.interactableRagdolls.front()->Object(), playerCamera);
        unseenSeconds = isWatched ? 0 : unseenSeconds + checkTime;
        if (isWatched || unseenSeconds < ragdoll.outsideOfCamTime) continue;

        unseenSeconds = 0;
        member->humanTolerance->RestoreTolerance();
        ragdoll.DisableRagdoll();
        member->human->ChangeState(member->human->GetFallbackState());
        member->humanRelated->currentEmotion = HumanEmotion::DEFAULT;
    }
}

bool FamilyController::IsVisible(const Ref<SceneObject>& target, const Ref<Camera>& playerCamera) {
    // Both corners are the same point, so the target's size plays no part.
    return playerCamera->Sees({target->GetPosition(), target->GetPosition()});
}

}  // namespace fennick
