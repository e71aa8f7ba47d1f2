/*
 * Turns the spots that a shape finds into pickups taken from the shared pool. Spawn gives back the
 * previous set, asks the subclass for spots and fills one entry for each; GetCollectible does this
 * on first use and afterwards hands out the same set.
 */
#include "game/world/layouts/layout_spawner.h"

#include "engine/scene/schema.h"
#include "game/shell/flow/game_manager.h"
#include "game/world/collectibles/collectible.h"
#include "game/world/collectibles/collectible_container.h"
#include "game/world/collectibles/collectible_parameter.h"

namespace fennick {

void LayoutSpawner::Describe(Schema<LayoutSpawner>& schema) {
    schema.Required("collectibleParameter", &LayoutSpawner::collectibleParameter);
}

void LayoutSpawner::Spawn() {
    CollectibleContainer& pool = *GameManager::Instance->collectiblePool;
    if (collectibles) {
        for (const Ref<Collectible>& old : *collectibles) pool.ReturnCollectible(old);
    }

    const Spots spots = FindSpots();
    // Every entry starts out null. Even an empty result counts as spawned, so GetCollectible does
    // not search again.
    collectibles.emplace(spots.size());
    for (int i = 0; i < std::ssize(spots); ++i) {
        // The entry stays null, which keeps the index in step with the spots and with the pickup's
        // name.
        if (!spots[i]) continue;
        const Ref<Collectible> pickup = pool.GetCollectible(collectibleParameter, true);
        pickup->Object().SetPosition(*spots[i]);
        pickup->Object().name = GetPickupName(i);
        (*collectibles)[i] = pickup;
    }
}

std::vector<Ref<Collectible>> LayoutSpawner::GetCollectible() {
    if (!collectibles) Spawn();
    return *collectibles;
}

std::string LayoutSpawner::GetPickupName(int index) const {
    return fmt::format("{} {}", collectibleParameter->address, index);
}

}  // namespace fennick
