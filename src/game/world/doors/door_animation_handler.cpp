/*
 * Animates four kinds of door with tweens. Each handler remembers or assumes a shut pose and works
 * out its targets from that, not from where the parts are now, so a door can be turned back
 * halfway without drifting. Old tweens on a part are killed before new ones start. The swinging
 * and rolling kinds also switch layers: to "House" as soon as they open, and back to "Door" once
 * the closing time has passed.
 */
#include "game/world/doors/door_animation_handler.h"

#include "engine/physics/collider.h"
#include "engine/scene/schema.h"
#include "engine/tween/tweens.h"

namespace fennick {
namespace {

/// The upright axis about which a leaf hinged at `pivot` turns away from the side that was hit.
Vec3 FindSwingAxis(const RayHit& hit, Vec3 pivot) { return cross(Flat(hit.point - pivot), Flat(-hit.normal)); }

}  // namespace

CONTENT_TYPE(SingleDoorAnimationHandler);
CONTENT_TYPE(DoubleDoorAnimationHandler);
CONTENT_TYPE(RollUpDoorAnimationHandler);
CONTENT_TYPE(SlideDoorAnimationHandler);

void DoorAnimationHandler::MarkOpen(const std::vector<Ref<SceneObject>>& parts) {
    // A door opened again while closing still has a timer pending, which would put it back on the
    // "Door" layer while it stands open.
    shutting.Stop();
    for (const Ref<SceneObject>& part : parts) part->SetLayer(Layers::Named("House"));
}

void DoorAnimationHandler::MarkShutAfter(float seconds, std::vector<Ref<SceneObject>> parts) {
    shutting.Stop();
    // The parts are moved into the callback, since the list passed in is gone by the time that it
    // runs.
    shutting = CallAfter(this, seconds, [parts = std::move(parts)] {
        for (const Ref<SceneObject>& part : parts) part->SetLayer(Layers::Named("Door"));
    });
}

void DoorLeaf::Swing(const Ref<SceneObject>& rotor, float degrees, Vec3 worldAxis, float seconds) {
    // Taken only before the first swing. If it were read each time, a 90 degree door caught at 40
    // while closing would open to 130.
    if (!shutRotation) shutRotation = rotor->GetRotation();
    // A hit that tells no side, as when no ray opened it, still opens the door.
    const Vec3 axis = worldAxis == kZero ? kUp : glm::normalize(worldAxis);
    Tweens::Kill(rotor);
    // The turn is multiplied on the left, which makes the axis a world one, whatever way the door
    // was placed.
    Tweens::Rotate(rotor, AngleAxis(degrees, axis) * *shutRotation, seconds);
}

void DoorLeaf::Shut(const Ref<SceneObject>& rotor, float seconds) const {
    // A leaf that has never swung is still shut and has no rotation to go back to.
    if (!shutRotation) return;
    Tweens::Kill(rotor);
    Tweens::Rotate(rotor, *shutRotation, seconds);
}

void SingleDoorAnimationHandler::Describe(Schema<SingleDoorAnimationHandler>& schema) {
    schema.Required("Rotor", &SingleDoorAnimationHandler::Rotor);
    schema.Field("oneDirection", &SingleDoorAnimationHandler::oneDirection);
    schema.Field("fixedAxis", &SingleDoorAnimationHandler::fixedAxis);
    schema.Field("angle", &SingleDoorAnimationHandler::angle);
}

void SingleDoorAnimationHandler::OpenDoorAnimation(const RayHit& hit, float duration) {
    // With `oneDirection` set, the side that was hit does not matter. Otherwise this object's own
    // position serves as the hinge.
    leaf.Swing(Rotor, angle, oneDirection ? fixedAxis : FindSwingAxis(hit, GetPosition()), duration);
    MarkOpen({Rotor});
}

void SingleDoorAnimationHandler::CloseDoorAnimation(float duration) {
    leaf.Shut(Rotor, duration);
    MarkShutAfter(duration, {Rotor});
}

void DoubleDoorAnimationHandler::Describe(Schema<DoubleDoorAnimationHandler>& schema) {
    schema.Required("RotorA", &DoubleDoorAnimationHandler::RotorA);
    schema.Required("RotorB", &DoubleDoorAnimationHandler::RotorB);
    schema.Field("oneDirection", &DoubleDoorAnimationHandler::oneDirection);
    schema.Field("fixedAxis", &DoubleDoorAnimationHandler::fixedAxis);
    schema.Field("angle", &DoubleDoorAnimationHandler::angle);
}

void DoubleDoorAnimationHandler::OpenDoorAnimation(const RayHit& hit, float duration) {
    leafA.Swing(RotorA, angle, oneDirection ? fixedAxis : FindSwingAxis(hit, RotorA->GetPosition()), duration);
    // The leaves hang on opposite sides, so a shared fixed axis has to be reversed for one of them
    // to open the same way. Otherwise each finds its axis from its own hinge.
    leafB.Swing(RotorB, angle, oneDirection ? -fixedAxis : FindSwingAxis(hit, RotorB->GetPosition()), duration);
    MarkOpen({RotorA, RotorB});
}

void DoubleDoorAnimationHandler::CloseDoorAnimation(float duration) {
    leafA.Shut(RotorA, duration);
    leafB.Shut(RotorB, duration);
    MarkShutAfter(duration, {RotorA, RotorB});
}

void RollUpDoorAnimationHandler::Describe(Schema<RollUpDoorAnimationHandler>& schema) {
    schema.Required("roller", &RollUpDoorAnimationHandler::roller);
}

void RollUpDoorAnimationHandler::OpenDoorAnimation(const RayHit&, float duration) {
    constexpr float kShareOfDuration = 0.9f;
    // The door is rolled up a little before the time is over: after 1.8 seconds of a 2 second
    // opening.
    Roll(0, kShareOfDuration * duration);
    MarkOpen({roller});
}

void RollUpDoorAnimationHandler::CloseDoorAnimation(float duration) {
    Roll(1, duration);
    MarkShutAfter(duration, {roller});
}

void RollUpDoorAnimationHandler::Roll(float length, float seconds) const {
    const Vec3 scale = roller->GetLocalScale();
    Tweens::Kill(roller);
    // Only z is animated, with 0 as rolled up and 1 as shut, so the roller must be built with a z
    // scale of 1 when shut.
    Tweens::Scale(roller, {scale.x, scale.y, length}, seconds);
}

void SlideDoorAnimationHandler::Describe(Schema<SlideDoorAnimationHandler>& schema) {
    schema.Required("firstHalf", &SlideDoorAnimationHandler::firstHalf);
    schema.Required("secondHalf", &SlideDoorAnimationHandler::secondHalf);
}

void SlideDoorAnimationHandler::OpenDoorAnimation(const RayHit&, float duration) {
    constexpr float kSlideDistance = 6;
    Part(kSlideDistance, duration);
}

void SlideDoorAnimationHandler::CloseDoorAnimation(float duration) { Part(0, duration); }

void SlideDoorAnimationHandler::Part(float distance, float seconds) {
    // The first call, to open or to shut, takes the halves as they stand for the shut position.
    if (!shutPositions) shutPositions = {firstHalf->GetPosition(), secondHalf->GetPosition()};
    const auto [first, second] = *shutPositions;
    // Along the line between the halves: with shut positions at x = 0 and x = 2, a distance of 6
    // sends them to -6 and 8, and a distance of 0 brings both home.
    const Vec3 slide = Normalized(second - first) * distance;
    Tweens::Kill(firstHalf);
    Tweens::Kill(secondHalf);
    Tweens::Move(firstHalf, first - slide, seconds);
    Tweens::Move(secondHalf, second + slide, seconds);
}

}  // namespace fennick
