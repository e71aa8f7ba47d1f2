#pragma once

#include <array>
#include <optional>

#include "base/color.h"
#include "base/geometry.h"

namespace fennick {

class Texture;

struct FlatVertex {
    Vec3 position;
    Vec2 uv;
    Color color;
};

enum class FlatBlend { Alpha, Additive };

/// Unlit, two-sided, blended triangles, drawn in the order added: screens, text, sprites, lines and particles.
/// Neighbours that share a texture, blend and clip become one draw. A null texture is plain white.
class FlatMesh {
public:
    void AddTriangle(const Texture* texture, const std::array<FlatVertex, 3>& corners);
    /// The corners go round the quad.
    void AddQuad(const Texture* texture, const std::array<FlatVertex, 4>& corners);

    /// These hold for what is added from here on. The clip is in screen pixels.
    void SetBlend(FlatBlend blend);
    void SetClip(std::optional<Rect> clip);
};

}  // namespace fennick
