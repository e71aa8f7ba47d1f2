#pragma once

#include "engine/scene/transform.h"

namespace fennick {

/// A box in the world that is turned about the vertical only.
struct UprightBox {
    /// From a box in an object's own space.
    static UprightBox On(const Transform& object, Vec3 center, Vec3 size) {
        const Vec3 forward = object.GetForward();
        return {object.PointToWorld(center), glm::abs(size * object.GetWorldScale()) / 2.f,
                glm::degrees(std::atan2(forward.x, forward.z))};
    }

    Vec3 PointToWorld(Vec3 local) const { return center + Euler(0, yaw, 0) * local; }

    Vec3 center;
    Vec3 halfSize;
    float yaw = 0;
};

}  // namespace fennick
