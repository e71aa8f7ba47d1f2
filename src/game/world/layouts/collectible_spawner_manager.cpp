/*
 * Finds the spawners below its object once, on creation, and asks each of them for its pickups on
 * every call.
 */
#include "game/world/layouts/collectible_spawner_manager.h"

#include "engine/scene/schema.h"
#include "game/world/layouts/i_collectible_spawner.h"

namespace fennick {

CONTENT_TYPE(CollectibleSpawnerManager);

// Spawners added below the object later are not in this list.
void CollectibleSpawnerManager::OnCreate() { collectibleSpawners = Object().FindAllInChildren<ICollectibleSpawner>(); }

std::vector<Ref<Collectible>> CollectibleSpawnerManager::GetCollectibles() {
    std::vector<Ref<Collectible>> all;
    for (const Ref<ICollectibleSpawner>& spawner : collectibleSpawners) {
        for (const Ref<Collectible>& collectible : spawner->GetCollectible()) {
            // Spawners keep a null entry for a slot without ground; dropping it here means callers
            // get real pickups only.
            if (collectible) all.push_back(collectible);
        }
    }
    return all;
}

}  // namespace fennick
