#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"

namespace fennick {

struct RayHit;

/// Base of the ways in which a door moves. Every motion is measured from the shut pose, so one that is cut short does
/// not leave the door displaced.
class DoorAnimationHandler : public Component {
public:
    virtual void OpenDoorAnimation(const RayHit& /*hit*/, float /*duration*/) {}
    virtual void CloseDoorAnimation(float /*duration*/) {}

protected:
    /// An open part is on a layer that neither blocks sight nor answers the facing ray.
    void MarkOpen(const std::vector<Ref<SceneObject>>& parts);
    void MarkShutAfter(float seconds, std::vector<Ref<SceneObject>> parts);

private:
    JobHandle shutting;
};

/// One hinged leaf, with the pose in which it was found.
class DoorLeaf {
public:
    void Swing(const Ref<SceneObject>& rotor, float degrees, Vec3 worldAxis, float seconds);
    void Shut(const Ref<SceneObject>& rotor, float seconds) const;

private:
    std::optional<Quat> shutRotation;
};

/// Swings one leaf away from whoever opens it.
class SingleDoorAnimationHandler : public DoorAnimationHandler {
public:
    static void Describe(Schema<SingleDoorAnimationHandler>& schema);

    void OpenDoorAnimation(const RayHit& hit, float duration) override;
    void CloseDoorAnimation(float duration) override;

private:
    Ref<SceneObject> Rotor;
    /// Always turns about `fixedAxis`.
    bool oneDirection = false;
    Vec3 fixedAxis = kUp;
    float angle = 120;
    DoorLeaf leaf;
};

/// Swings two leaves away from whoever opens them.
class DoubleDoorAnimationHandler : public DoorAnimationHandler {
public:
    static void Describe(Schema<DoubleDoorAnimationHandler>& schema);

    void OpenDoorAnimation(const RayHit& hit, float duration) override;
    void CloseDoorAnimation(float duration) override;

private:
    Ref<SceneObject> RotorA;
    Ref<SceneObject> RotorB;
    /// A always turns about `fixedAxis`, and B the other way.
    bool oneDirection = false;
    Vec3 fixedAxis = kUp;
    float angle = 90;
    DoorLeaf leafA;
    DoorLeaf leafB;
};

/// Rolls a shutter up along its own z.
class RollUpDoorAnimationHandler : public DoorAnimationHandler {
public:
    static void Describe(Schema<RollUpDoorAnimationHandler>& schema);

    void OpenDoorAnimation(const RayHit& hit, float duration) override;
    void CloseDoorAnimation(float duration) override;

private:
    void Roll(float length, float seconds) const;

    Ref<SceneObject> roller;
};

/// Slides two halves apart.
class SlideDoorAnimationHandler : public DoorAnimationHandler {
public:
    static void Describe(Schema<SlideDoorAnimationHandler>& schema);

    void OpenDoorAnimation(const RayHit& hit, float duration) override;
    void CloseDoorAnimation(float duration) override;

private:
    void Part(float distance, float seconds);

    Ref<SceneObject> firstHalf;
    Ref<SceneObject> secondHalf;
    std::optional<std::pair<Vec3, Vec3>> shutPositions;
};

}  // namespace fennick
