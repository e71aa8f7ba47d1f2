#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace fennick {

class CollideHandler;
class D_Digging;
class D_OreType;
class OreObject;
class VoxelTerrain;

/// An ore laid out ahead of time, which stays gone once it has been collected.
struct OreInfo {
    static void Describe(Schema<OreInfo>& schema);

    std::string idOre;
    Ref<D_OreType> typeOre;
    Vec3 bakedPosition = kZero;
};

/// Buries the ores of each floor in the dig patch, either where they were laid out or at random.
class OreSpawner : public Component {
public:
    static void Describe(Schema<OreSpawner>& schema);

    void RuntimeInitialize();
    Ref<OreObject> SpawnOre(const Ref<D_OreType>& oreType, Vec3 position);
    /// A random point of a floor.
    Vec3 GetOreSpawnPos(float depth, float height) const;
    /// Frees the ores that digging has laid bare, so that they drop into the hole.
    void ReleaseUncoveredOres();

    // For laying the ores out ahead of time.
    void BakedInitialize();
    void ResetBakedDictionary() { dictBakedOre.clear(); }
    Ref<OreObject> SpawnOreWithoutAddToHandler(const Ref<D_OreType>& oreType, Vec3 position);

    bool isBaked = false;
    Ref<D_Digging> data;
    std::map<int, OreInfo> dictBakedOre;

private:
    Ref<SceneObject> spawnCenter;
    Vec3 spawnOffset = kZero;
    Vec3 spawnSize = kZero;
    Ref<CollideHandler> collideHandler;
    /// The soil that holds the ores.
    Ref<VoxelTerrain> terrain;
    std::vector<Ref<OreObject>> buriedOres;
};

}  // namespace fennick
