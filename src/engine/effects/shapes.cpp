/*
 * Builds the quads for single cards and for ribbons that turn to the eye, and adds them to the
 * caller's mesh in its current blend mode.
 */
#include "engine/effects/shapes.h"

namespace fennick {

void PaintCard(FlatMesh& mesh, const Texture* texture, Vec3 center, Vec3 right, Vec3 up, Color color) {
    if (color.a <= 0) return;
    mesh.AddQuad(texture, {{{center - right + up, {0, 0}, color},
                            {center + right + up, {1, 0}, color},
                            {center + right - up, {1, 1}, color},
                            {center - right - up, {0, 1}, color}}});
}

void PaintRibbon(FlatMesh& mesh, const Texture* texture, std::span<const RibbonPoint> points, Vec3 eye) {
    if (points.size() < 2) return;
    const size_t last = points.size() - 1;
    const auto edgeAt = [&](size_t i, float side) -> FlatVertex {
        const RibbonPoint& point = points[i];
        // Taken between both neighbours, so that adjoining quads share their edge at a bend; the
        // ends use their one neighbour.
        const Vec3 along = points[std::min(i + 1, last)].position - points[i == 0 ? 0 : i - 1].position;
        const Vec3 across = Normalized(cross(along, eye - point.position)) * point.width;
        // Sides 0 and 1 lie half a width to either side: width 2 gives -1 and +1.
        return {point.position + across * (side - 0.5f), {side, static_cast<float>(i) / last}, point.color};
    };
    for (size_t i = 0; i < last; ++i) {
        mesh.AddQuad(texture, {edgeAt(i, 0), edgeAt(i, 1), edgeAt(i + 1, 1), edgeAt(i + 1, 0)});
    }
}

}  // namespace fennick
