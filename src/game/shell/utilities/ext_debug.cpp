/*
 * Draws wireframe boxes out of short-lived line objects, one for each edge. Both drawing functions
 * take their corners from the same numbering, which is what lets edges be found by bit arithmetic.
 */
#include "game/shell/utilities/ext_debug.h"

#include "engine/effects/line.h"

namespace fennick::ExtDebug {
namespace {

void DrawLine(Vec3 from, Vec3 to, Color color) {
    const Ref<Line> line = SceneObject::Create("DebugLine")->Add<Line>();
    line->points = {from, to};
    line->color = color;
    line->Object().DestroyAfter(0);
}

}  // namespace

std::array<Vec3, 8> Box::GetCorners() const {
    std::array<Vec3, 8> corners;
    for (size_t i = 0; i < corners.size(); ++i) {
        // Corner 5 has bits 0 and 2 set, so its side is (1, -1, 1). It is scaled along the box's
        // own axes before being turned.
        const Vec3 side(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
        corners[i] = origin + orientation * (side * halfExtents);
    }
    return corners;
}

void DrawBox(const Box& box, Color color) {
    const auto corners = box.GetCorners();
    for (size_t i = 0; i < corners.size(); ++i) {
        for (const size_t axisBit : {1, 2, 4}) {
            // An edge joins corners whose indices differ in one bit. Starting only where that bit
            // is clear draws each of the 12 edges once: corner 0 leads to 1, 2 and 4, corner 7 to
            // none.
            if (!(i & axisBit)) DrawLine(corners[i], corners[i | axisBit], color);
        }
    }
}

void DrawBoxCastBox(const Box& start, Vec3 direction, float distance, Color color) {
    // The direction's length has no effect; the distance alone sets how far the box travels.
    const Vec3 travel = Normalized(direction) * distance;
    DrawBox(start, color);
    DrawBox({start.origin + travel, start.halfExtents, start.orientation}, color);
    for (const Vec3& corner : start.GetCorners()) DrawLine(corner, corner + travel, color);
}

}  // namespace fennick::ExtDebug
