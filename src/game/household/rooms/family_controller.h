#pragma once

#include <map>
#include <vector>

#include "engine/scene/component.h"

namespace fennick {

class AiController;
class Camera;

/// Everyone who lives in the house.
class FamilyController : public Component {
public:
    static void Describe(Schema<FamilyController>& schema);

    void AddMember(const Ref<AiController>& member);
    void RemoveMember(const Ref<AiController>& member);
    /// The member whose body this is; empty for any other collider.
    Ref<AiController> TryGetMember(const Ref<Collider>& collider) const;
    void ToggleMembers(bool isOn);

    void StopChase();
    void StopChase(const Ref<AiController>& exception);
    bool IsChasingPlayer() const;
    /// Every chase stops, and whoever is still turning to catch the pet turns away. A catch that has begun runs on.
    void LetThePetBe();

    /// Stands up those who have lain out of view for long enough. `checkTime` is the seconds between checks.
    void CheckRecoverRagdolls(const Ref<Camera>& playerCamera, float checkTime);
    static bool IsVisible(const Ref<SceneObject>& target, const Ref<Camera>& playerCamera);

    std::vector<Ref<AiController>> listMembers;

private:
    std::map<Ref<Collider>, Ref<AiController>> dictMembers;
    /// Seconds spent knocked out and out of view.
    std::map<Ref<AiController>, float> dictTimeoutCounter;
};

}  // namespace fennick
