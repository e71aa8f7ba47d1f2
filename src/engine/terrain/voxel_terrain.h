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
    int textureIndex = 0;          // the soil layer that a Fill lays down
    float opacity = 1;             // strength, 0 to 1
    float size = 1;                // across, in units
    float stalagmiteHeight = 8;
    bool stalagmiteUpsideDown = false;
    bool opacityIsTarget = false;  // opacity is the density to reach, not an amount to add
};

/// A band of soil, from its top down to the next one's.
struct SoilLayer {
    /// Below the terrain's top, in units.
    float depth = 0;
    Color color;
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

    /// The soil layer shown at a world point, by index in `layers`.
    int GetLayerAt(Vec3 point) const;
    /// The world box that the soil fills when untouched.
    Bounds GetBounds() const;
    /// Blocks until every stroke so far is drawn and collided, and runs their callbacks.
    void WaitForStrokes();
    /// Forgets every stroke, in memory and in the save.
    void Reset();

    // Fields, loaded from content.
    /// Units along x, y and z; the object's position is the middle of the top face.
    Vec3 size{16, 4, 16};
    float voxelSize = 0.25f;
    /// Cells along each side of a chunk.
    int chunkCells = 16;
    std::vector<SoilLayer> layers;
    /// World boxes, relative to the object, that strokes never carve.
    std::vector<Bounds> undiggable;
    /// The save's name under the game's data folder; empty keeps no save.
    std::string saveName;
    /// The layer and tags of the chunk objects, whose colliders take them.
    std::string chunkLayer;
    std::vector<std::string> chunkTags;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    std::unique_ptr<TerrainWorks> works;
};

}  // namespace fennick
