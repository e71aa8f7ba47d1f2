/*
 * Turns the head through an aim constraint whose target point is moved each frame onto whatever is
 * being followed. Toggle switches the constraint between full weight and none, and forgets the
 * followed object when turned off.
 */
#include "game/household/family/head_target_aim.h"

#include "engine/animation/head_aim.h"
#include "engine/scene/schema.h"

namespace fennick {

CONTENT_TYPE(HeadTargetAim);

void HeadTargetAim::Describe(Schema<HeadTargetAim>& schema) {
    schema.Required("headAimConstraint", &HeadTargetAim::headAimConstraint);
    schema.Required("headAimTarget", &HeadTargetAim::headAimTarget);
}

void HeadTargetAim::OnFirstFrame() {
    // Without a parent, the point no longer moves along with the body.
    headAimTarget->SetParent(nullptr);
    Toggle(false, nullptr);
}

void HeadTargetAim::OnFrame() {
    if (aimTarget) headAimTarget->SetPosition(aimTarget->GetPosition());
}

void HeadTargetAim::Toggle(bool isOn, const Ref<SceneObject>& target) {
    constexpr float kStartDistance = 2;
    aimTarget = isOn ? target : nullptr;
    if (isOn)
        headAimTarget->SetPosition(headAimConstraint->head->GetPosition() + Object().GetForward() * kStartDistance);
    headAimConstraint->weight = isOn ? 1 : 0;
}

}  // namespace fennick
