#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/callback.h"
#include "base/color.h"
#include "base/enum.h"
#include "base/geometry.h"
#include "engine/scene/component.h"

namespace fennick {

NAMED_ENUM(TerrainBrush, Sphere, Cube, Stalagmite);
NAMED_ENUM(TerrainAction, Dig, Fill);

/// One edit of the soil.
struct TerrainStroke {
    TerrainBrush brush = TerrainBrush::Sphere;
    TerrainAction action = TerrainAction::Dig;
    int textureIndex = 0;  // the soil layer that a Fill lays down
    float opacity = 1;     // strength, 0 to 1
    float size = 1;        // across, in units
    float stalagmiteHeight = 8;
    bool stalagmiteUpsideDown = false;
    bool opacityIsTarget = false;  // opacity is the density to reach, not an amount to add
};

/// A band of soil, from its top down to the next one's.
struct SoilLayer {
    static void Describe(Schema<SoilLayer>& schema);

    /// Below the terrain's top, in units.
    float depth = 0;
    Color color;
};

/// A box of soil that strokes never carve, relative to the terrain's object.
struct TerrainBox {
    static void Describe(Schema<TerrainBox>& schema);

    Vec3 center;
    Vec3 size{1};
};

class TerrainWorks;

/// A block of soil that can be dug and filled, drawn and collided smoothly, and kept across runs.
class VoxelTerrain : public Component {
public:
    static void Describe(Schema<VoxelTerrain>& schema);

    VoxelTerrain();
    ~VoxelTerrain() override;

    /// Starts a stroke at a world point. `done` runs on the main thread once the drawn surface and the colliders
    /// show it. Returns a non-zero id.
    uint64_t ModifyAsync(Vec3 point, const TerrainStroke& stroke, Callback done);
    bool IsModifying(uint64_t id) const;
    /// Makes every finished stroke so far survive a restart.
    void PersistAll();
    /// Whether a world point lies inside the soil (what the game uses to hold buried things still).
    bool IsSolidAt(Vec3 point) const;

    /// The world box that the soil fills when untouched.
    Bounds GetBounds() const;
    /// Waits until every stroke so far is drawn and collided, and runs their callbacks. Strokes are otherwise shown
    /// a fixed number of frames after they are made, waiting only if their surfaces are not built by then.
    void WaitForStrokes();

    // Fields, loaded from content. The chunks' objects, and so their colliders, take this object's layer and tag.
    /// Units along x, y (the depth below the top) and z; the object's position is the middle of the top face.
    Vec3 size{16, 4, 16};
    /// How high above the top a fill may build, in units.
    float headroom = 1;
    float voxelSize = 0.5f;
    /// Cells along each side of a chunk.
    int chunkCells = 16;
    /// From the top down; the last one goes on to the bottom.
    std::vector<SoilLayer> layers;
    std::vector<TerrainBox> undiggable;
    /// The save's name in the game's data folder; empty keeps no save.
    std::string saveName;

private:
    void OnCreate() override;
    void OnFrame() override;
    /// Made on first use: a terrain on a hidden object is not created until it is shown, but can be asked all the
    /// same.
    TerrainWorks& GetWorks() const;

    mutable std::unique_ptr<TerrainWorks> works;
};

}  // namespace fennick
