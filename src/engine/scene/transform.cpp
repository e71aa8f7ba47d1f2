/*
 * Holds the local pose as the source of truth and works out the world pose from it when asked.
 * Setters for world values convert them through the parent and end in the local setters, which
 * mark the cached world matrix as stale. Position and rotation changes made in a physics step also
 * remember where they started, and `FindSmoothedMatrix` blends from there for drawing without
 * touching the pose that the game reads.
 */
#include "engine/scene/transform.h"

#include "base/error.h"
#include "engine/scene/frame_clock.h"

namespace fennick {
namespace {

/// Remembers the value that a physics step started from. A change outside a step forgets it.
template <class Value>
void NoteChange(const Value& current, Value& beforeStep, std::int64_t& step, std::int64_t noStep) {
    const FrameClock& clock = FrameClock::Current();
    // Just the first change in a step stores the start. If a step moves x from 1 to 2 and then to
    // 3, the start stays 1, and drawing blends from 1 to 3.
    if (clock.inPhysicsStep && step != clock.stepNumber) beforeStep = current;
    step = clock.inPhysicsStep ? clock.stepNumber : noStep;
}

}  // namespace

void Transform::SetLocalPosition(Vec3 position) {
    if (position == localPosition) return;
    if (!std::isfinite(position.x + position.y + position.z)) throw Error("a position must be finite");
    NoteChange(localPosition, positionBeforeStep, positionStep, kNoStep);
    localPosition = position;
    InvalidatePose();
}

void Transform::SetLocalRotation(Quat rotation) {
    if (rotation == localRotation) return;
    if (std::isnan(dot(rotation, rotation))) throw Error("a rotation must be finite");
    NoteChange(localRotation, rotationBeforeStep, rotationStep, kNoStep);
    constexpr float kDrift = 1e-5f;
    // A rotation whose squared length is within 1e-5 of 1 is stored unaltered, so setting the same
    // value again is still caught as no change above.
    localRotation = std::abs(dot(rotation, rotation) - 1) > kDrift ? glm::normalize(rotation) : rotation;
    InvalidatePose();
}

void Transform::SetLocalScale(Vec3 scale) {
    if (scale == localScale) return;
    localScale = scale;
    InvalidatePose();
}

Quat Transform::GetRotation() const {
    GetWorldMatrix();
    return worldRotation;
}

Vec3 Transform::GetWorldScale() const {
    const Mat4& matrix = GetWorldMatrix();
    const glm::mat3 axes = glm::mat3_cast(worldRotation);
    // Projecting on the turned axes keeps the sign: a column of -2 times its axis gives -2, where
    // its length would give 2.
    return {dot(axes[0], Vec3(matrix[0])), dot(axes[1], Vec3(matrix[1])), dot(axes[2], Vec3(matrix[2]))};
}

void Transform::SetPosition(Vec3 position) {
    if (position == GetPosition()) return;
    SetLocalPosition(parentTransform ? parentTransform->PointToLocal(position) : position);
}

void Transform::SetRotation(Quat rotation) {
    if (rotation == GetRotation()) return;
    SetLocalRotation(parentTransform ? glm::conjugate(parentTransform->GetRotation()) * rotation : rotation);
}

void Transform::SetPose(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void Transform::SetForward(Vec3 direction, Vec3 up) {
    if (Normalized(direction) != kZero) SetRotation(LookRotation(direction, up));
}

Vec3 Transform::PointToLocal(Vec3 world) const {
    const Vec3 inParent = parentTransform ? parentTransform->PointToLocal(world) : world;
    Vec3 local = glm::conjugate(localRotation) * (inParent - localPosition);
    // An axis scaled to 0 cannot be undone by division, so its coordinate becomes 0.
    for (int axis = 0; axis < 3; ++axis) local[axis] = localScale[axis] != 0 ? local[axis] / localScale[axis] : 0;
    return local;
}

const Mat4& Transform::GetWorldMatrix() const {
    if (worldIsStale) {
        worldMatrix = ComposeMatrix(localPosition, localRotation, localScale);
        worldRotation = localRotation;
        if (parentTransform) {
            worldMatrix = parentTransform->GetWorldMatrix() * worldMatrix;
            // The parent's field can be read directly because the `GetWorldMatrix` call just above
            // has refreshed it; the two lines must stay in this order.
            worldRotation = parentTransform->worldRotation * worldRotation;
        }
        worldIsStale = false;
    }
    return worldMatrix;
}

Mat4 Transform::GetDrawMatrix() const { return FindSmoothedMatrix().value_or(GetWorldMatrix()); }

std::optional<Mat4> Transform::FindSmoothedMatrix() const {
    const FrameClock& clock = FrameClock::Current();
    const std::optional<Mat4> above = parentTransform ? parentTransform->FindSmoothedMatrix() : std::nullopt;
    const bool moved = positionStep == clock.stepNumber;
    const bool turned = rotationStep == clock.stepNumber;
    if (!above && !moved && !turned) return std::nullopt;

    // The scale is not remembered per step, so a change of scale shows at once. The result is not
    // cached, as the step fraction changes between frames.
    const Mat4 local = ComposeMatrix(
        moved ? Lerp(positionBeforeStep, localPosition, clock.GetStepFraction()) : localPosition,
        turned ? Lerp(rotationBeforeStep, localRotation, clock.GetStepFraction()) : localRotation, localScale);
    // `above` already holds the whole chain of parents, so an object that stood still itself is
    // carried along smoothly by a parent that moved.
    if (above) return *above * local;
    return parentTransform ? parentTransform->GetWorldMatrix() * local : local;
}

}  // namespace fennick
