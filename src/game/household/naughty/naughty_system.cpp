/*
 * Chooses which family member chases the pet after a prank. A report comes in through a
 * NaughtyActivity, whose callback is bound here, or by a direct call to TriggerNaughty, and both
 * run the same search over the family list. Once Instance is set, Initialize must run before a
 * report or a member lookup, because both go through roomManager.
 */
#include "game/household/naughty/naughty_system.h"

#include "engine/scene/schema.h"
#include "game/household/family/ai_controller.h"
#include "game/household/rooms/family_controller.h"
#include "game/household/rooms/room_manager.h"

namespace fennick {

CONTENT_TYPE(NaughtyActivity);
CONTENT_TYPE(NaughtySystem);

void NaughtySystem::OnCreate() { Instance = this; }

void NaughtySystem::Initialize(const Ref<RoomManager>& rooms, const Ref<SceneObject>& pet) {
    roomManager = rooms;
    player = pet;
}

Ref<NaughtyActivity> NaughtySystem::AddNaughtyActivity(SceneObject& targetObject) {
    const auto activity = targetObject.Add<NaughtyActivity>();
    activity->onTriggerNaughty = {this, [this](const NaughtyInfo& info) { TriggerNaughty(info); }};
    return activity;
}

void NaughtySystem::TriggerNaughty(const NaughtyInfo& naughtyInfo) {
    Ref<AiController> witness;
    float nearest = kInfinity;
    for (const Ref<AiController>& member : roomManager->familyController->listMembers) {
        const float away = DistanceSquared(member->GetPosition(), naughtyInfo.position);
        // Members out of their own range are skipped before nearest is updated, so they cannot
        // shut out someone further off. With one member 3 away and a range of 2, and another 5
        // away with a range of 6, the first fails the radar test and the second wins with 25. On a
        // tie the earlier one in the list stays.
        if (away >= nearest || !IsOnRadar(naughtyInfo, *member)) continue;
        nearest = away;
        witness = member;
    }

    if (!witness) {
        Log::Error("Nobody noticed the prank");
        return;
    }
    Log::Error("{} noticed the prank", witness->Object().name);
    witness->SetChaseTarget(player);
}

Ref<AiController> NaughtySystem::FindMember(const Ref<Collider>& collider) {
    return Instance ? Instance->roomManager->familyController->TryGetMember(collider) : nullptr;
}

bool NaughtySystem::IsOnRadar(const NaughtyInfo& naughtyInfo, const AiController& member) {
    return IsOnRadar(member.GetPosition(), naughtyInfo.position, member.dataRole->naughtyDetectRange);
}

bool NaughtySystem::IsOnRadar(Vec3 familyMemberPos, Vec3 naughtyPos, float radarRange) {
    return distance(familyMemberPos, naughtyPos) <= radarRange;
}

}  // namespace fennick
