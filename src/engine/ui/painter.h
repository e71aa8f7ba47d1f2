#pragma once

#include "engine/render/flat_mesh.h"
#include "engine/ui/widget.h"

namespace fennick {

/// What a graphic paints with. Positions are in its element's own space; what would not show is left out.
class Painter {
public:
    /// All of a texture. The first corner is the one that goes to the bottom left.
    static constexpr Rect kWholeTexture{{0, 1}, {1, 0}};

    void Quad(const Texture* texture, const Rect& area, const Rect& uv, Color color) const;
    void Fill(const Rect& area, Color color) const { Quad(nullptr, area, kWholeTexture, color); }
    /// A corner for `mesh`: moved to the screen or the world, and tinted.
    FlatVertex Vertex(Vec2 point, Vec2 uv, Color color) const;
    bool Shows(Color color) const;

    /// The blend goes back to alpha after each graphic.
    FlatMesh& mesh;
    Appearance look;
    /// The element's rectangle.
    Rect rect;
    /// The pixels that one layout unit of the canvas covers; nothing in the world.
    std::optional<float> pixelsPerUnit;
};

}  // namespace fennick
