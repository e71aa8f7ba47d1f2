/*
 * Describes the shared store of templates to the schema and draws a random break effect from it.
 * OnCreate publishes the store as `Instance`, through which other code, such as LevelManager,
 * reads it.
 */
#include "game/shell/level/prefab_storage.h"

#include "base/random.h"
#include "engine/render/lighting.h"
#include "engine/scene/schema.h"
#include "game/characters/appearance/blood_controller.h"
#include "game/characters/appearance/pet_controller.h"
#include "game/weapons/pickups/weapon_picker.h"
#include "game/world/collectibles/collectible_parameter.h"
#include "game/world/die_posers/die_poser.h"

namespace fennick {

CONTENT_TYPE(PrefabStorage);

// Required because LevelManager hands this sky straight to the lighting.
void MapEnvironment::Describe(Schema<MapEnvironment>& schema) { schema.Required("skybox", &MapEnvironment::skybox); }

void PrefabStorage::Describe(Schema<PrefabStorage>& schema) {
    // Ahead of the game manager, whose standing player is dressed from it.
    schema.Order(-20);
    schema.Field("Hats", &PrefabStorage::Hats);
    // Needs at least one entry although it is a plain field: LevelManager::OnFirstFrame reads
    // entry 0 with `at`, which throws on an empty list.
    schema.Field("MapEnvironments", &PrefabStorage::MapEnvironments);
    schema.Field("Pets", &PrefabStorage::Pets);
    schema.Field("Key", &PrefabStorage::Key);
    schema.Field("weaponPicker", &PrefabStorage::weaponPicker);
    schema.Field("bloodController", &PrefabStorage::bloodController);
    schema.Field("KillerSlash", &PrefabStorage::KillerSlash);
    schema.Field("Pillow", &PrefabStorage::Pillow);
    schema.Field("SleepFX", &PrefabStorage::SleepFX);
    schema.Field("KissesFX", &PrefabStorage::KissesFX);
    schema.Field("fxObjectsBreak", &PrefabStorage::fxObjectsBreak);
    schema.Field("fxExplodeAll", &PrefabStorage::fxExplodeAll);
    schema.Field("fxDisappear", &PrefabStorage::fxDisappear);
    schema.Field("fxCoinSplash", &PrefabStorage::fxCoinSplash);
    schema.Field("StealthBox", &PrefabStorage::StealthBox);
    schema.Field("navMeshBridge", &PrefabStorage::navMeshBridge);
    schema.Field("DefaultDiePoser", &PrefabStorage::DefaultDiePoser);
}

Ref<SceneObject> PrefabStorage::GetFXObjectBreak() const {
    // With three effects the valid indices are 0 to 2. `at` checks the index, so an empty list
    // never leads to a read out of bounds.
    return fxObjectsBreak.at(Random::Index(fxObjectsBreak.size()));
}

}  // namespace fennick
