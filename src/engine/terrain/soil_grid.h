#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "base/geometry.h"

namespace fennick {

struct TerrainStroke;

/// Where a grid's samples lie: sample (0, 0, 0) is at `origin`, and each step along an axis is `voxelSize` units.
/// The natural top of the soil is at y 0, half-way between two rows of samples.
struct GridShape {
    /// Cells along each axis; there is one more sample than cells.
    glm::ivec3 cells{0};
    float voxelSize = 0.5f;
    Vec3 origin{0};
    /// The highest row of samples below the top.
    int topRow = 0;

    GridShape() = default;
    GridShape(Vec3 size, float headroom, float voxelSize);

    glm::ivec3 GetSamples() const { return cells + 1; }
    Vec3 ToLocal(Vec3 sample) const { return origin + sample * voxelSize; }
    Vec3 ToSample(Vec3 local) const { return (local - origin) / voxelSize; }
    bool Contains(glm::ivec3 sample) const {
        return glm::all(glm::greaterThanEqual(sample, glm::ivec3(0))) && glm::all(glm::lessThanEqual(sample, cells));
    }
};

/// An inclusive box of sample indices; empty when `min` passes `max`.
struct SampleBox {
    glm::ivec3 min{0};
    glm::ivec3 max{-1};

    bool IsEmpty() const { return glm::any(glm::greaterThan(min, max)); }
    void Include(glm::ivec3 sample) {
        if (IsEmpty()) {
            min = max = sample;
        } else {
            min = glm::min(min, sample);
            max = glm::max(max, sample);
        }
    }
};

/// How solid each sample of the soil is, from 0 (air) to 255, and which soil layer a filled one shows. The surface
/// runs where the density crosses the middle. Outside the grid the soil goes on as it was made: solid below the top
/// and at the sides, air above.
class SoilGrid {
public:
    static constexpr std::uint8_t kSolid = 255;
    /// The layer of a sample that has not been filled: it follows the depth.
    static constexpr std::uint8_t kNatural = 255;
    static constexpr float kSurface = 127.5f;

    SoilGrid() = default;
    explicit SoilGrid(const GridShape& shape);

    const GridShape& GetShape() const { return shape; }
    /// Back to untouched soil.
    void Clear();

    std::uint8_t GetDensity(glm::ivec3 sample) const;
    std::uint8_t GetLayer(glm::ivec3 sample) const;
    /// Between the samples, at a point in the grid's own space.
    float SampleDensity(Vec3 local) const;

    /// Carves or lays down soil at a point in the grid's space, sparing the boxes. Returns the samples that changed.
    SampleBox Apply(Vec3 local, const TerrainStroke& stroke, std::span<const Bounds> spared);

    /// Copies a box of samples, the soil outside the grid included, as the mesher wants them.
    void CopyBox(const SampleBox& box, std::vector<std::uint8_t>& densities, std::vector<std::uint8_t>& layers) const;

    /// The raw samples, for saving them whole.
    std::span<const std::uint8_t> GetDensities() const { return densities; }
    std::span<const std::uint8_t> GetLayers() const { return layers; }
    /// False, leaving the grid as it was, when the sizes differ.
    bool Restore(std::span<const std::uint8_t> newDensities, std::span<const std::uint8_t> newLayers);

private:
    std::uint8_t GetNaturalDensity(glm::ivec3 sample) const;
    size_t IndexOf(glm::ivec3 sample) const {
        const glm::ivec3 samples = shape.GetSamples();
        return (static_cast<size_t>(sample.z) * samples.y + sample.y) * samples.x + sample.x;
    }

    GridShape shape;
    std::vector<std::uint8_t> densities;
    std::vector<std::uint8_t> layers;
};

}  // namespace fennick
