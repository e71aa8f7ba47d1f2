/*
 * Spawns the `fxDisappear` prefab at the position and keeps no hold on it afterwards.
 */
#include "game/world/disguise/disappear_effect.h"

#include "engine/scene/spawn.h"
#include "game/shell/level/prefab_storage.h"

namespace fennick {

void PlayDisappearEffect(Vec3 position) { Spawn(PrefabStorage::Instance->fxDisappear, {.position = position}); }

}  // namespace fennick
