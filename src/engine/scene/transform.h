#pragma once

#include <cstdint>
#include <optional>

#include "base/math.h"

namespace fennick {

/// The pose of a scene object, relative to its parent and in the world.
class Transform {
public:
    Vec3 GetLocalPosition() const { return localPosition; }
    Quat GetLocalRotation() const { return localRotation; }
    Vec3 GetLocalEuler() const { return ToEuler(localRotation); }
    Vec3 GetLocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
    void SetLocalScale(Vec3 scale);

    Vec3 GetPosition() const { return GetWorldMatrix()[3]; }
    Quat GetRotation() const;
    Vec3 GetEuler() const { return ToEuler(GetRotation()); }
    /// Exact unless a parent is both turned and unevenly scaled.
    Vec3 GetWorldScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEuler(Vec3 degrees) { SetRotation(Euler(degrees)); }
    void SetPose(Vec3 position, Quat rotation);

    Vec3 GetForward() const { return GetRotation() * kForward; }
    Vec3 GetRight() const { return GetRotation() * kRight; }
    Vec3 GetUp() const { return GetRotation() * kUp; }
    /// Does nothing for a zero direction.
    void SetForward(Vec3 direction, Vec3 up = kUp);
    void LookAt(Vec3 point, Vec3 up = kUp) { SetForward(point - GetPosition(), up); }
    void MoveBy(Vec3 worldOffset) { SetPosition(GetPosition() + worldOffset); }
    /// Turns about the object's own axes.
    void TurnBy(Vec3 degrees) { SetLocalRotation(localRotation * Euler(degrees)); }

    Vec3 PointToWorld(Vec3 local) const { return GetWorldMatrix() * Vec4(local, 1); }
    Vec3 PointToLocal(Vec3 world) const;
    Vec3 DirectionToWorld(Vec3 local) const { return GetRotation() * local; }
    Vec3 DirectionToLocal(Vec3 world) const { return glm::conjugate(GetRotation()) * world; }

    const Mat4& GetWorldMatrix() const;
    /// The pose to draw. Whatever moved in the last physics step is shown part of the way there, so nothing judders.
    Mat4 GetDrawMatrix() const;
    /// Draws this step's move as a jump. Moves made outside a physics step always are.
    void SkipSmoothing() { positionStep = rotationStep = kNoStep; }

protected:
    ~Transform() = default;

    /// Marks the world pose of this object and of all below it as out of date.
    virtual void InvalidatePose() = 0;

    const Transform* parentTransform = nullptr;
    mutable bool worldIsStale = true;

private:
    static constexpr std::int64_t kNoStep = -1;

    /// Nothing when neither this object nor one above it is between steps.
    std::optional<Mat4> FindSmoothedMatrix() const;

    Vec3 localPosition = kZero;
    Quat localRotation = kNoRotation;
    Vec3 localScale = kOne;
    mutable Mat4 worldMatrix;
    mutable Quat worldRotation;

    Vec3 positionBeforeStep;
    Quat rotationBeforeStep;
    std::int64_t positionStep = kNoStep;
    std::int64_t rotationStep = kNoStep;
};

}  // namespace fennick
