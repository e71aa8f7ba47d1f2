/*
 * Fills the dig patch with ores and frees them as the soil goes. RuntimeInitialize spawns them
 * from the baked dictionary or draws them at random for each floor; with a terrain set, each one
 * is buried and listed in buriedOres. ReleaseUncoveredOres goes through that list after a dig and
 * once at the start. BakedInitialize fills the dictionary that the baked path reads.
 */
#include "game/house/digging/ore_spawner.h"

#include "base/random.h"
#include "engine/scene/schema.h"
#include "engine/scene/spawn.h"
#include "engine/terrain/voxel_terrain.h"
#include "game/house/digging/d_digging.h"
#include "game/house/digging/ore_object.h"
#include "game/house/persistence/brisel_data_manager.h"
#include "game/household/interaction/collide_handler.h"
#include "game/household/interaction/interact_manager.h"

namespace fennick {

CONTENT_TYPE(OreSpawner);

void OreInfo::Describe(Schema<OreInfo>& schema) {
    schema.Required("idOre", &OreInfo::idOre);
    schema.Required("typeOre", &OreInfo::typeOre);
    schema.Required("bakedPosition", &OreInfo::bakedPosition);
}

void OreSpawner::Describe(Schema<OreSpawner>& schema) {
    schema.Field("isBaked", &OreSpawner::isBaked);
    schema.Required("data", &OreSpawner::data);
    schema.Required("spawnCenter", &OreSpawner::spawnCenter);
    schema.Field("spawnOffset", &OreSpawner::spawnOffset);
    schema.Field("spawnSize", &OreSpawner::spawnSize);
    schema.Field("collideHandler", &OreSpawner::collideHandler);
    schema.Field("dictBakedOre", &OreSpawner::dictBakedOre);
    schema.Field("terrain", &OreSpawner::terrain);
    schema.Operation("BakedInitialize", &OreSpawner::BakedInitialize);
    schema.Operation("ResetBakedDictionary", &OreSpawner::ResetBakedDictionary);
}

void OreSpawner::RuntimeInitialize() {
    // Fetched before the first spawn, because SpawnOre registers each ore with it.
    collideHandler = InteractManager::Instance->collideHandler;
    if (isBaked) {
        for (const auto& [key, info] : dictBakedOre) {
            if (BriselDataManager::IsOreCollected(info.idOre)) continue;
            // The id goes onto the ore so that collecting it is recorded, and the check above then
            // skips it on the next start.
            SpawnOre(info.typeOre, info.bakedPosition)->id = info.idOre;
        }
    } else {
        for (const DigFloor& floor : data->ArrayDepth()) {
            const int count = floor.data->GetTotalOresInFloor();
            for (int i = 0; i < count; ++i) {
                const Ref<D_OreType> kind = floor.data->GetRandomOre();
                SpawnOre(kind, GetOreSpawnPos(floor.depth, floor.height));
            }
        }
    }
    // Holes dug on an earlier visit may already have laid some bare.
    ReleaseUncoveredOres();
}

Vec3 OreSpawner::GetOreSpawnPos(float depth, float height) const {
    const Vec3 centre = spawnCenter->GetPosition();
    const float x = centre.x + spawnOffset.x + Random::Range(-spawnSize.x / 2, spawnSize.x / 2);
    // Depth is measured downwards from the centre, and height is spread evenly about it: a centre
    // at 10, depth 3 and height 2 give a y between 6 and 8. The y of spawnOffset and spawnSize
    // plays no part.
    const float y = centre.y - depth + Random::Range(-height / 2, height / 2);
    const float z = centre.z + spawnOffset.z + Random::Range(-spawnSize.z / 2, spawnSize.z / 2);
    return {x, y, z};
}

Ref<OreObject> OreSpawner::SpawnOre(const Ref<D_OreType>& oreType, Vec3 position) {
    const Ref<OreObject> ore = SpawnOreWithoutAddToHandler(oreType, position);
    collideHandler->AddObject(ore->naturalCollider, ore);
    return ore;
}

Ref<OreObject> OreSpawner::SpawnOreWithoutAddToHandler(const Ref<D_OreType>& oreType, Vec3 position) {
    const Ref<OreObject> ore =
        Spawn(data->GetOre(oreType), {.parent = &Object(), .position = position, .rotation = kNoRotation});
    ore->type = oreType;
    // Without a terrain the ore is neither locked nor listed, so it needs no release.
    if (terrain) {
        ore->Bury();
        buriedOres.push_back(ore);
    }
    return ore;
}

void OreSpawner::ReleaseUncoveredOres() {
    if (!terrain) return;
    // Top and bottom are tested apart. An ore with a bare top but soil beneath can be collected
    // yet stays put, and remains listed; once the bottom is bare too, it loosens and leaves the
    // list. Empty references are dropped on the way.
    std::erase_if(buriedOres, [this](const Ref<OreObject>& ore) {
        if (!ore) return true;
        const bool isTopBare = !terrain->IsSolidAt(ore->GetTop());
        const bool isBottomBare = !terrain->IsSolidAt(ore->GetBottom());
        if (isTopBare) ore->Uncover();
        if (isBottomBare) ore->Loosen();
        return isTopBare && isBottomBare;
    });
}

void OreSpawner::BakedInitialize() {
    dictBakedOre = {};
    int key = 0;
    for (const DigFloor& floor : data->ArrayDepth()) {
        for (int i = 0; i < floor.data->GetMaxNumberOfOresInFloor(); ++i) {
            // Ids are the running keys "0", "1" and so on across all floors, and start again at
            // each bake. An id already recorded as collected therefore also keeps out the new ore
            // that receives it.
            dictBakedOre[key] = {std::to_string(key), floor.data->GetRandomOre(),
                                 GetOreSpawnPos(floor.depth, floor.height)};
            ++key;
        }
    }
}

}  // namespace fennick
