#include "engine/terrain/surface_mesher.h"

namespace fennick {
namespace {

/// How far the occlusion looks from each vertex, in samples.
constexpr int kOcclusionReach = 6;
/// How dark a vertex gets when soil hides it on every side.
constexpr float kOcclusionStrength = 0.8f;
/// Soil this far below the top, in units, sees only a sliver of sky from the bottom of its hole...
constexpr float kDarkestDepth = 4;
/// ...and is lit this much less for it.
constexpr float kDepthShade = 0.6f;
/// How much the soil's shade wanders from vertex to vertex, so that a wide face does not look like plastic.
constexpr float kShadeWander = 0.05f;

constexpr glm::ivec3 kCorners[8] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0},
                                    {0, 0, 1}, {1, 0, 1}, {0, 1, 1}, {1, 1, 1}};
constexpr int kEdges[12][2] = {{0, 1}, {2, 3}, {4, 5}, {6, 7}, {0, 2}, {1, 3},
                               {4, 6}, {5, 7}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};

/// Evenly spread over the sphere; each vertex uses the half that faces away from its soil.
const std::vector<Vec3>& OcclusionDirections() {
    static const std::vector<Vec3> directions = [] {
        constexpr int kCount = 16;
        const float goldenAngle = glm::pi<float>() * (3 - std::sqrt(5.f));
        std::vector<Vec3> made;
        for (int i = 0; i < kCount; ++i) {
            const float y = 1 - (i + 0.5f) * 2 / kCount;
            const float ring = std::sqrt(1 - y * y);
            made.emplace_back(std::cos(goldenAngle * i) * ring, y, std::sin(goldenAngle * i) * ring);
        }
        return made;
    }();
    return directions;
}

float Wander(glm::ivec3 cell) {
    const glm::uvec3 at(cell);
    const std::uint32_t hash = at.x * 73856093u ^ at.y * 19349663u ^ at.z * 83492791u;
    return (static_cast<float>(hash % 1024) / 1023 * 2 - 1) * kShadeWander;
}

bool IsSolid(std::uint8_t density) { return density > SoilGrid::kSurface; }

/// The vertices of the cells before and within a chunk, by cell.
class CellVertices {
public:
    explicit CellVertices(const ChunkSoil& soil)
        : first(soil.firstCell - 1),
          size(soil.lastCell - first + 1),
          indices(static_cast<size_t>(size.x) * size.y * size.z, -1) {}

    int& At(glm::ivec3 cell) {
        const glm::ivec3 at = cell - first;
        return indices[(at.z * size.y + at.y) * size.x + at.x];
    }

    const glm::ivec3 first;
    const glm::ivec3 size;

private:
    std::vector<int> indices;
};

Vec3 NormalAt(const ChunkSoil& soil, Vec3 at) {
    const Vec3 gradient(soil.SampleDensity(at + Vec3(1, 0, 0)) - soil.SampleDensity(at - Vec3(1, 0, 0)),
                        soil.SampleDensity(at + Vec3(0, 1, 0)) - soil.SampleDensity(at - Vec3(0, 1, 0)),
                        soil.SampleDensity(at + Vec3(0, 0, 1)) - soil.SampleDensity(at - Vec3(0, 0, 1)));
    return glm::length(gradient) > 0 ? -glm::normalize(gradient) : kUp;
}

/// From 0 in the open to 1 when soil is close on every side of the vertex's half of the sky.
float OcclusionAt(const ChunkSoil& soil, Vec3 at, Vec3 normal) {
    float hidden = 0;
    float total = 0;
    for (const Vec3& direction : OcclusionDirections()) {
        // Rays towards the sky count for more, as light comes mostly from above the surface.
        const float facing = dot(direction, normal);
        if (facing < 0.1f) continue;
        total += facing;
        for (int step = 1; step <= kOcclusionReach; ++step) {
            // The nearest sample is close enough for a soft shade, and an eighth of the work of blending.
            const Vec3 probe = at + normal * 0.5f + direction * static_cast<float>(step);
            if (IsSolid(soil.GetDensity(glm::ivec3(glm::round(probe))))) {
                // Nearer soil hides more of the sky.
                hidden += facing * (1 - static_cast<float>(step - 1) / kOcclusionReach);
                break;
            }
        }
    }
    return total > 0 ? hidden / total : 0;
}

}  // namespace

Vec4 SoilPalette::GetColor(int layer) const {
    if (colors.empty()) return Vec4(1);
    return colors[std::clamp(layer, 0, static_cast<int>(colors.size()) - 1)];
}

int SoilPalette::GetLayerAtDepth(float depth) const {
    int layer = 0;
    for (int i = 0; i < static_cast<int>(depths.size()); ++i) {
        if (depth >= depths[i]) layer = i;
    }
    return layer;
}

SampleBox ChunkSoil::BoxFor(glm::ivec3 firstCell, glm::ivec3 lastCell) {
    // The cell before the first one, the far corner of the last, the gradient's reach and the occlusion's.
    constexpr int kBefore = 1 + 1 + kOcclusionReach + 1;
    constexpr int kAfter = 1 + 1 + kOcclusionReach + 1;
    return {firstCell - kBefore, lastCell + kAfter};
}

std::uint8_t ChunkSoil::GetDensity(glm::ivec3 sample) const {
    const glm::ivec3 at = glm::clamp(sample, box.min, box.max) - box.min;
    const glm::ivec3 size = box.max - box.min + 1;
    return densities[(at.z * size.y + at.y) * size.x + at.x];
}

std::uint8_t ChunkSoil::GetLayer(glm::ivec3 sample) const {
    const glm::ivec3 at = glm::clamp(sample, box.min, box.max) - box.min;
    const glm::ivec3 size = box.max - box.min + 1;
    return layers[(at.z * size.y + at.y) * size.x + at.x];
}

float ChunkSoil::SampleDensity(Vec3 at) const {
    const glm::ivec3 base(glm::floor(at));
    const Vec3 t = at - Vec3(base);
    float sum = 0;
    for (const glm::ivec3& corner : kCorners) {
        const Vec3 weights = glm::mix(Vec3(1) - t, t, Vec3(corner));
        sum += weights.x * weights.y * weights.z * GetDensity(base + corner);
    }
    return sum;
}

MeshPart BuildChunkSurface(const ChunkSoil& soil, const GridShape& shape, const SoilPalette& palette) {
    MeshPart part;
    CellVertices vertices(soil);

    for (int z = 0; z < vertices.size.z; ++z) {
        for (int y = 0; y < vertices.size.y; ++y) {
            for (int x = 0; x < vertices.size.x; ++x) {
                const glm::ivec3 cell = vertices.first + glm::ivec3(x, y, z);
                std::array<float, 8> density{};
                int solid = 0;
                for (int i = 0; i < 8; ++i) {
                    density[i] = soil.GetDensity(cell + kCorners[i]);
                    solid += IsSolid(static_cast<std::uint8_t>(density[i]));
                }
                if (solid == 0 || solid == 8) continue;

                // The vertex sits at the mean of the crossings on the cell's edges.
                Vec3 sum(0);
                int crossings = 0;
                for (const auto& [a, b] : kEdges) {
                    if ((density[a] > SoilGrid::kSurface) == (density[b] > SoilGrid::kSurface)) continue;
                    const float t = (SoilGrid::kSurface - density[a]) / (density[b] - density[a]);
                    sum += glm::mix(Vec3(kCorners[a]), Vec3(kCorners[b]), t);
                    ++crossings;
                }
                vertices.At(cell) = static_cast<int>(part.positions.size());
                part.positions.push_back(Vec3(cell) + sum / static_cast<float>(crossings));
            }
        }
    }

    // Each edge where soil meets air joins the four cells around it. A chunk joins those of its own cells' edges.
    const auto inGrid = [&](glm::ivec3 cell) {
        return glm::all(glm::greaterThanEqual(cell, glm::ivec3(-1))) && glm::all(glm::lessThanEqual(cell, shape.cells));
    };
    for (int z = soil.firstCell.z; z <= soil.lastCell.z; ++z) {
        for (int y = soil.firstCell.y; y <= soil.lastCell.y; ++y) {
            for (int x = soil.firstCell.x; x <= soil.lastCell.x; ++x) {
                const glm::ivec3 base(x, y, z);
                const bool baseSolid = IsSolid(soil.GetDensity(base));
                for (int axis = 0; axis < 3; ++axis) {
                    glm::ivec3 along(0);
                    along[axis] = 1;
                    if (IsSolid(soil.GetDensity(base + along)) == baseSolid) continue;
                    glm::ivec3 u(0);
                    glm::ivec3 v(0);
                    u[(axis + 1) % 3] = 1;
                    v[(axis + 2) % 3] = 1;
                    const std::array cells{base - u - v, base - v, base, base - u};
                    if (!std::ranges::all_of(cells, inGrid)) continue;
                    std::array<std::uint32_t, 4> corner{};
                    bool complete = true;
                    for (int i = 0; i < 4; ++i) {
                        const int index = vertices.At(cells[i]);
                        complete &= index >= 0;
                        corner[i] = static_cast<std::uint32_t>(index);
                    }
                    if (!complete) continue;
                    // (u, v, axis) turn the right way, so the quad faces along the axis; soil past the edge faces
                    // it back.
                    if (!baseSolid) std::swap(corner[1], corner[3]);
                    const auto position = [&](int i) { return part.positions[corner[i]]; };
                    if (glm::distance(position(0), position(2)) <= glm::distance(position(1), position(3))) {
                        part.indices.insert(part.indices.end(),
                                            {corner[0], corner[1], corner[2], corner[0], corner[2], corner[3]});
                    } else {
                        part.indices.insert(part.indices.end(),
                                            {corner[0], corner[1], corner[3], corner[1], corner[2], corner[3]});
                    }
                }
            }
        }
    }

    // Vertices that only a neighbour uses are dropped before they are painted, which is the dear part.
    std::vector<int> kept(part.positions.size(), -1);
    MeshPart compact;
    for (std::uint32_t& index : part.indices) {
        if (kept[index] < 0) {
            kept[index] = static_cast<int>(compact.positions.size());
            compact.positions.push_back(part.positions[index]);
        }
        compact.indices.push_back(static_cast<std::uint32_t>(kept[index]));
    }
    compact.normals.reserve(compact.positions.size());
    compact.colors.reserve(compact.positions.size());
    for (Vec3& position : compact.positions) {
        const Vec3 at = position;
        const glm::ivec3 cell(glm::floor(at));
        const Vec3 normal = NormalAt(soil, at);
        position = shape.ToLocal(at);

        // The layer of the soil that the vertex is made of: a filled one where soil was laid down.
        glm::ivec3 strongest = cell;
        for (const glm::ivec3& corner : kCorners) {
            if (soil.GetDensity(cell + corner) > soil.GetDensity(strongest)) strongest = cell + corner;
        }
        const std::uint8_t laid = soil.GetLayer(strongest);
        const int layer = laid != SoilGrid::kNatural ? laid : palette.GetLayerAtDepth(-position.y);
        const float deep = std::clamp(-position.y / kDarkestDepth, 0.f, 1.f);
        const float light =
            (1 - kOcclusionStrength * OcclusionAt(soil, at, normal)) * (1 - kDepthShade * deep) * (1 + Wander(cell));
        const Vec4 color = palette.GetColor(layer);
        compact.normals.push_back(normal);
        compact.colors.emplace_back(Vec3(color) * light, color.a);
    }
    return compact;
}

}  // namespace fennick
