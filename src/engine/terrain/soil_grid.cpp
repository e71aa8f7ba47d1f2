/*
 * Holds the soil as two parallel byte arrays, a density and a layer per sample, and edits them
 * with brush strokes. A stroke becomes a signed distance function plus a box to visit; `Apply`
 * turns the distance into a weight for each sample and reports the box that changed. Reads outside
 * the grid fall back on the natural soil, so callers may ask past its sides.
 */
#include "engine/terrain/soil_grid.h"

#include "engine/terrain/voxel_terrain.h"

namespace fennick {
namespace {

// Rounds to the nearest whole cell but never below one: 10 units at a voxel of 0.5 make 20 cells,
// and 0.1 units still make 1.
int CellsAlong(float units, float voxelSize) { return std::max(1, static_cast<int>(std::lround(units / voxelSize))); }

/// How far inside the brush a point is, in units: negative outside. Also the brush's reach, for the box to visit.
struct BrushShape {
    Bounds reach;
    std::function<float(Vec3)> inside;
};

// The functions capture by value, so they do not depend on `stroke` or `center` living on. A
// negative size counts as zero.
BrushShape ShapeOf(Vec3 center, const TerrainStroke& stroke) {
    const float radius = std::max(stroke.size, 0.f) / 2;
    switch (stroke.brush) {
        case TerrainBrush::Sphere:
            return {Bounds::Around(center, Vec3(2 * radius)),
                    [=](Vec3 at) { return radius - glm::distance(at, center); }};
        case TerrainBrush::Cube:
            return {Bounds::Around(center, Vec3(2 * radius)), [=](Vec3 at) {
                        const Vec3 off = glm::abs(at - center);
                        return radius - std::max({off.x, off.y, off.z});
                    }};
        case TerrainBrush::Stalagmite: {
            const float height = std::max(stroke.stalagmiteHeight, 0.f);
            const float up = stroke.stalagmiteUpsideDown ? -1.f : 1.f;
            Bounds reach = Bounds::Around(center, {2 * radius, 0, 2 * radius});
            reach.Include(center + Vec3(0, up * height, 0));
            return {reach, [=](Vec3 at) {
                        if (height <= 0) return -1.f;
                        // A cone standing on the point; its side is measured across, which is near enough for a
                        // spike's falloff.
                        const float along = (at.y - center.y) * up;
                        const float across = glm::length(Vec2(at.x - center.x, at.z - center.z));
                        // `along` grows from the base towards the tip, downwards when upside down.
                        // With radius 1 and height 4, a point 2 along the axis is min(1 * 0.5 - 0,
                        // 2) = 0.5 inside. The second term cuts the cone off flat at its base.
                        return std::min(radius * (1 - along / height) - across, along);
                    }};
        }
    }
    return {};
}

}  // namespace

GridShape::GridShape(Vec3 size, float headroom, float voxelSize) : voxelSize(voxelSize) {
    topRow = CellsAlong(size.y, voxelSize);
    cells = {CellsAlong(size.x, voxelSize), topRow + CellsAlong(headroom, voxelSize), CellsAlong(size.z, voxelSize)};
    // Centres the grid on x and z. The extra half voxel puts y 0 between two rows: a depth of 10
    // at a voxel of 0.5 gives `topRow` 20 and an origin at -10.25, so row 20 lies at -0.25 and row
    // 21 at 0.25.
    origin = {-cells.x * voxelSize / 2, -(static_cast<float>(topRow) + 0.5f) * voxelSize, -cells.z * voxelSize / 2};
}

SoilGrid::SoilGrid(const GridShape& shape) : shape(shape) { Clear(); }

void SoilGrid::Clear() {
    const glm::ivec3 samples = shape.GetSamples();
    densities.assign(static_cast<size_t>(samples.x) * samples.y * samples.z, 0);
    layers.assign(densities.size(), kNatural);
    for (int z = 0; z < samples.z; ++z) {
        for (int y = 0; y < samples.y; ++y) {
            for (int x = 0; x < samples.x; ++x) densities[IndexOf({x, y, z})] = GetNaturalDensity({x, y, z});
        }
    }
}

// Depends on the height alone, so it holds for any x and z, inside the grid or out.
std::uint8_t SoilGrid::GetNaturalDensity(glm::ivec3 sample) const { return sample.y <= shape.topRow ? kSolid : 0; }

std::uint8_t SoilGrid::GetDensity(glm::ivec3 sample) const {
    return shape.Contains(sample) ? densities[IndexOf(sample)] : GetNaturalDensity(sample);
}

std::uint8_t SoilGrid::GetLayer(glm::ivec3 sample) const {
    return shape.Contains(sample) ? layers[IndexOf(sample)] : kNatural;
}

float SoilGrid::SampleDensity(Vec3 local) const {
    const Vec3 at = shape.ToSample(local);
    const glm::ivec3 base(glm::floor(at));
    const Vec3 t = at - Vec3(base);
    float sum = 0;
    // The bits of `corner` pick the steps along x, y and z: 5 is (1, 0, 1). Each axis weighs t for
    // a step and 1 - t for none, so the eight weights add up to 1.
    for (int corner = 0; corner < 8; ++corner) {
        const glm::ivec3 step(corner & 1, corner >> 1 & 1, corner >> 2 & 1);
        const Vec3 weights = glm::mix(Vec3(1) - t, t, Vec3(step));
        sum += weights.x * weights.y * weights.z * GetDensity(base + step);
    }
    return sum;
}

SampleBox SoilGrid::Apply(Vec3 local, const TerrainStroke& stroke, std::span<const Bounds> spared) {
    const BrushShape brush = ShapeOf(local, stroke);
    const float voxel = shape.voxelSize;
    // The falloff spreads over one voxel, so that the surface lands where the brush's edge is.
    const glm::ivec3 first = glm::max(glm::ivec3(glm::floor(shape.ToSample(brush.reach.min) - 1.f)), glm::ivec3(0));
    // `cells` is itself the last sample index, as there is one more sample than cells. For a brush
    // wholly outside the grid, `first` passes `last` and nothing is visited.
    const glm::ivec3 last = glm::min(glm::ivec3(glm::ceil(shape.ToSample(brush.reach.max) + 1.f)), shape.cells);
    const float opacity = std::clamp(stroke.opacity, 0.f, 1.f);
    const bool dig = stroke.action == TerrainAction::Dig;
    // Stays below `kNatural`, which marks unfilled soil: an index of 300 becomes 254.
    const auto layer = static_cast<std::uint8_t>(std::clamp(stroke.textureIndex, 0, kNatural - 1));

    SampleBox changed;
    for (int z = first.z; z <= last.z; ++z) {
        for (int y = first.y; y <= last.y; ++y) {
            for (int x = first.x; x <= last.x; ++x) {
                const Vec3 at = shape.ToLocal(Vec3(x, y, z));
                // Half on the brush's edge, full half a voxel inside and none half a voxel
                // outside.
                const float weight = std::clamp(brush.inside(at) / voxel + 0.5f, 0.f, 1.f);
                if (weight <= 0) continue;
                // The boxes hold back digging only; soil can still be laid inside them.
                if (dig && std::ranges::any_of(spared, [&](const Bounds& box) { return box.Contains(at); })) continue;

                const size_t index = IndexOf({x, y, z});
                const float before = densities[index];
                float after = before;
                if (stroke.opacityIsTarget) {
                    const float target = opacity * kSolid;
                    // Moves towards the target and never past it, however often the stroke
                    // repeats. Digging at opacity 0.4 aims for 102: a sample of 255 at weight 0.5
                    // drops to 179, and one of 50 stays.
                    if (dig ? before > target : before < target) after = before + (target - before) * weight;
                } else {
                    after = before + (dig ? -1.f : 1.f) * opacity * weight * kSolid;
                }
                const auto rounded = static_cast<std::uint8_t>(std::lround(std::clamp(after, 0.f, 255.f)));
                // A sample whose byte stays the same keeps its layer too, so filling soil that is
                // already full does not repaint it.
                if (rounded == densities[index]) continue;
                densities[index] = rounded;
                if (!dig) layers[index] = layer;
                changed.Include({x, y, z});
            }
        }
    }
    return changed;
}

// Writes x fastest, then y, then z, the order in which `ChunkSoil` indexes its samples.
void SoilGrid::CopyBox(const SampleBox& box, std::vector<std::uint8_t>& outDensities,
                       std::vector<std::uint8_t>& outLayers) const {
    outDensities.clear();
    outLayers.clear();
    // Row by row: the part inside the grid in one piece, and the natural soil on either side of it.
    const int firstInside = std::clamp(0, box.min.x, box.max.x + 1);
    // One past the last x inside. With 20 cells, a box from -9 to 12 gets 9 natural samples, then
    // 13 from the grid and none after.
    const int pastInside = std::clamp(shape.cells.x + 1, box.min.x, box.max.x + 1);
    for (int z = box.min.z; z <= box.max.z; ++z) {
        for (int y = box.min.y; y <= box.max.y; ++y) {
            const std::uint8_t natural = GetNaturalDensity({0, y, z});
            // With x at 0 this tests y and z alone; the second check catches a box that lies
            // wholly to one side along x.
            if (!shape.Contains({0, y, z}) || firstInside >= pastInside) {
                outDensities.insert(outDensities.end(), box.max.x - box.min.x + 1, natural);
                outLayers.insert(outLayers.end(), box.max.x - box.min.x + 1, kNatural);
                continue;
            }
            const size_t row = IndexOf({firstInside, y, z});
            outDensities.insert(outDensities.end(), firstInside - box.min.x, natural);
            outDensities.insert(outDensities.end(), densities.begin() + row,
                                densities.begin() + row + (pastInside - firstInside));
            outDensities.insert(outDensities.end(), box.max.x + 1 - pastInside, natural);
            outLayers.insert(outLayers.end(), firstInside - box.min.x, kNatural);
            outLayers.insert(outLayers.end(), layers.begin() + row, layers.begin() + row + (pastInside - firstInside));
            outLayers.insert(outLayers.end(), box.max.x + 1 - pastInside, kNatural);
        }
    }
}

bool SoilGrid::Restore(std::span<const std::uint8_t> newDensities, std::span<const std::uint8_t> newLayers) {
    // Both sizes are checked before either array is touched, so a refusal cannot leave half a
    // grid.
    if (newDensities.size() != densities.size() || newLayers.size() != layers.size()) return false;
    densities.assign(newDensities.begin(), newDensities.end());
    layers.assign(newLayers.begin(), newLayers.end());
    return true;
}

}  // namespace fennick
