/*
 * Turns a head bone after the clips have posed it. `Undo` puts back the rotation that `Modify`
 * replaced. `Modify` eases the weight and the gaze, swings the head by that share, and records the
 * rotation before and after for the next `Undo`.
 */
#include "engine/animation/head_aim.h"

#include "engine/animation/animator.h"
#include "engine/scene/schema.h"
#include "engine/scene/time.h"

namespace fennick {

void HeadAim::Describe(Schema<HeadAim>& schema) {
    schema.Extends<PoseModifier>();
    schema.Required("head", &HeadAim::head);
    schema.Field("target", &HeadAim::target);
    schema.Field("weight", &HeadAim::weight);
    schema.Field("maxDegrees", &HeadAim::maxDegrees);
}

void HeadAim::OnCreate() {
    PoseModifier::OnCreate();
    animator = head->FindInParents<Animator>();
    // Takes the head to face the way the body does at this moment.
    faceAxis = head->DirectionToLocal(Object().GetForward());
}

void HeadAim::OnEnable() { shownWeight = 0; }

void HeadAim::Undo() {
    // A head that something else has rotated since `Modify` keeps its new rotation.
    if (std::exchange(hasTurned, false) && head && head->GetLocalRotation() == aimed) head->SetLocalRotation(unaimed);
}

void HeadAim::Modify() {
    constexpr float kEaseSeconds = 0.12f;
    constexpr float kNegligibleWeight = 0.001f;
    if (!head || (animator && !animator->IsRunning())) {
        shownWeight = 0;
        return;
    }
    // Eases alike at any frame rate: a frame of 0.12 s closes about 63% of the gap.
    const float ease = 1 - std::exp(-Time::GetDelta() / kEaseSeconds);
    shownWeight = Lerp(shownWeight, target ? Clamp01(weight) : 0, ease);
    if (shownWeight < kNegligibleWeight) return;

    // Without a target the last gaze stays, and only the weight eases back to 0.
    if (target) {
        const Vec3 wanted = Object().DirectionToLocal(target->GetPosition() - head->GetPosition());
        const Quat withinReach = RotateTowards(kNoRotation, LookRotation(wanted), maxDegrees);
        gaze = Normalized(Lerp(gaze, withinReach * kForward, ease));
    }
    const Quat swing = FromToRotation(head->DirectionToWorld(faceAxis), Object().DirectionToWorld(gaze));
    unaimed = head->GetLocalRotation();
    head->SetRotation(Slerp(kNoRotation, swing, shownWeight) * head->GetRotation());
    aimed = head->GetLocalRotation();
    hasTurned = true;
}

CONTENT_TYPE(HeadAim);

}  // namespace fennick
