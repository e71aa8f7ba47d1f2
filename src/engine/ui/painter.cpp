/*
 * Turns rectangles into tinted, transformed quads in a mesh, dropping those that are empty, all
 * but transparent or wholly outside the clip.
 */
#include "engine/ui/painter.h"

namespace fennick {

void Painter::Quad(const Texture* texture, const Rect& area, const Rect& uv, Color color) const {
    if (area.IsEmpty() || !Shows(color)) return;
    // A quad that straddles the clip's edge still goes into the mesh whole.
    if (look.clip && Transformed(area, look.matrix).Intersection(*look.clip).IsEmpty()) return;
    mesh.AddQuad(texture,
                 {Vertex(area.min, uv.min, color), Vertex({area.min.x, area.max.y}, {uv.min.x, uv.max.y}, color),
                  Vertex(area.max, uv.max, color), Vertex({area.max.x, area.min.y}, {uv.max.x, uv.min.y}, color)});
}

FlatVertex Painter::Vertex(Vec2 point, Vec2 uv, Color color) const {
    Vec3 position = look.matrix * Vec4(point, 0, 1);
    if (pixelsPerUnit) position.z = 0;
    return {position, uv, color * look.tint};
}

// Alpha 0.5 under a tint alpha of 0.004 gives 0.002, below 1/255, and is left out.
bool Painter::Shows(Color color) const { return color.a * look.tint.a >= 1.f / 255; }

}  // namespace fennick
