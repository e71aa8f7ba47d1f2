#pragma once

#include <cstdint>
#include <vector>

#include "engine/model/model.h"
#include "engine/terrain/soil_grid.h"

namespace fennick {

/// The colours of the soil layers, from the top down, as the mesher paints them.
struct SoilPalette {
    /// Below the top, in units, where each layer begins.
    std::vector<float> depths;
    /// Linear.
    std::vector<Vec4> colors;

    /// By index; a missing layer is the last one.
    Vec4 GetColor(int layer) const;
    /// The natural layer at a depth below the top.
    int GetLayerAtDepth(float depth) const;
};

/// A copy of the samples around one chunk, which the mesher reads on its own thread.
struct ChunkSoil {
    /// The chunk's own cells, inclusive. Its surface takes in the cell before each of them, to meet its neighbours.
    glm::ivec3 firstCell{0};
    glm::ivec3 lastCell{0};
    SampleBox box;
    std::vector<std::uint8_t> densities;
    std::vector<std::uint8_t> layers;

    /// The box of samples that meshing these cells reads.
    static SampleBox BoxFor(glm::ivec3 firstCell, glm::ivec3 lastCell);
    /// Clamped to the box.
    std::uint8_t GetDensity(glm::ivec3 sample) const;
    std::uint8_t GetLayer(glm::ivec3 sample) const;
    float SampleDensity(Vec3 at) const;
};

/// Builds a chunk's smooth surface: one vertex in each cell that the surface crosses, joined across every edge where
/// soil meets air. Normals follow the density's gradient; colours are the soil layers, darkened where the soil around
/// a vertex hides it from the sky. Positions are in the grid's space, and triangles face the air.
MeshPart BuildChunkSurface(const ChunkSoil& soil, const GridShape& shape, const SoilPalette& palette);

}  // namespace fennick
