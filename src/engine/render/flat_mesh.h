#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "base/color.h"
#include "base/geometry.h"

namespace fennick {

class Texture;

/// One corner of a flat triangle.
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
    /// Consecutive triangles that are drawn together.
    struct Run {
        const Texture* texture = nullptr;
        FlatBlend blend = FlatBlend::Alpha;
        std::optional<Rect> clip;
        int firstIndex = 0;
        int indexCount = 0;
    };

    void AddTriangle(const Texture* texture, const std::array<FlatVertex, 3>& corners);
    /// The corners go round the quad.
    void AddQuad(const Texture* texture, const std::array<FlatVertex, 4>& corners);

    /// These hold for what is added from here on. The clip is in screen pixels.
    void SetBlend(FlatBlend newBlend) { blend = newBlend; }
    void SetClip(const std::optional<Rect>& newClip) { clip = newClip; }

    /// Empties the mesh, and goes back to alpha blending with no clip.
    void Clear();
    const std::vector<FlatVertex>& GetVertices() const { return vertices; }
    const std::vector<std::uint32_t>& GetIndices() const { return indices; }
    const std::vector<Run>& GetRuns() const { return runs; }

private:
    void AddFan(const Texture* texture, std::span<const FlatVertex> corners);

    std::vector<FlatVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Run> runs;
    FlatBlend blend = FlatBlend::Alpha;
    std::optional<Rect> clip;
};

}  // namespace fennick
