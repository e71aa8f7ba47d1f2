/*
 * Takes an object's position and rotation from its draw matrix, so that callers see it where it is
 * drawn.
 */
#pragma once

#include "engine/scene/scene_object.h"

namespace fennick {

inline Vec3 GetDrawnPosition(const SceneObject& object) { return object.GetDrawMatrix()[3]; }

inline Quat GetDrawnRotation(const SceneObject& object) {
    const Mat4 drawn = object.GetDrawMatrix();
    // Columns 2 and 1 are forward and up.
    return drawn == object.GetWorldMatrix() ? object.GetRotation() : LookRotation(Vec3(drawn[2]), Vec3(drawn[1]));
}

}  // namespace fennick
