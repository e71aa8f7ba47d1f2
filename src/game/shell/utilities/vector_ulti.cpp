/*
 * Converts between angles and ground-plane directions, and formats vectors as text.
 */
#include "game/shell/utilities/vector_ulti.h"

#include <fmt/core.h>

namespace fennick::VectorUlti {

Vec3 GetVectorFromAngle(float angle) {
    const float radians = glm::radians(angle);
    return {std::cos(radians), 0, std::sin(radians)};
}

float GetAngleFromVector(Vec3 dir) {
    const Vec3 unit = Normalized(dir);
    // The arctangent lies between -180 and 180, so negative angles are wrapped: a direction along
    // -z gives -90 and becomes 270.
    return Repeat(glm::degrees(std::atan2(unit.z, unit.x)), 360);
}

std::string ToText(Vec3 v) { return fmt::format("({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z); }

}  // namespace fennick::VectorUlti
