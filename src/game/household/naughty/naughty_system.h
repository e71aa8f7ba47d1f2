#pragma once

#include "game/household/naughty/naughty_activity.h"

namespace fennick {

class AiController;
class RoomManager;

/// Sends the nearest family member that notices a prank after the pet.
class NaughtySystem : public Component {
public:
    static inline Ref<NaughtySystem> Instance;

    void Initialize(const Ref<RoomManager>& rooms, const Ref<SceneObject>& pet);
    Ref<NaughtyActivity> AddNaughtyActivity(SceneObject& targetObject);
    void TriggerNaughty(const NaughtyInfo& naughtyInfo);

    /// The family member that the collider belongs to; empty for any other, and where there is no family.
    static Ref<AiController> FindMember(const Ref<Collider>& collider);
    static bool IsOnRadar(const NaughtyInfo& naughtyInfo, const AiController& member);
    static bool IsOnRadar(Vec3 familyMemberPos, Vec3 naughtyPos, float radarRange);

    Ref<RoomManager> roomManager;
    Ref<SceneObject> player;

private:
    void OnCreate() override;
};

}  // namespace fennick
