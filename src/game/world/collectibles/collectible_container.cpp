/*
 * Hands out pickups by kind and takes them back for reuse. A request empties the kind's stack from
 * the top until it meets a pickup that still exists, and spawns a new one if there is none.
 * Returned pickups are disabled before they are stacked.
 */
#include "game/world/collectibles/collectible_container.h"

#include <algorithm>

#include "engine/scene/spawn.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/level/prefab_storage.h"
#include "game/world/collectibles/collectible.h"
#include "game/world/collectibles/collectible_parameter.h"

namespace fennick {

Ref<Collectible> CollectibleContainer::GetCollectible(const Ref<CollectibleParameter>& parameter, bool isActive) {
    Ref<Collectible> collectible;
    // The pop runs after each assignment, so the pickup taken leaves the stack, and so do dead
    // handles passed on the way.
    for (Stack& stack = GetStack(parameter); !collectible && !stack.empty(); stack.pop_back())
        collectible = stack.back();
    if (!collectible) collectible = SpawnCollectible(parameter);
    collectible->SetActive(isActive);
    return collectible;
}

Ref<Collectible> CollectibleContainer::SpawnCollectible(const Ref<CollectibleParameter>& parameter) {
    for (const Ref<Collectible>& original : GameManager::Instance->collectiblePrefabs) {
        // Compares the kinds by value, so two separate but equal assets find the same template.
        if (*original->parameter != *parameter) continue;
        const Ref<Collectible> collectible = Spawn(original, {PrefabStorage::Instance->Object()});
        collectible->SetActive(false);
        return collectible;
    }
    throw Error("Collectible prefab not found! {}", parameter->address);
}

void CollectibleContainer::ReturnCollectible(const Ref<Collectible>& collectible) {
    // The caller's handle may be in a list that the disable hook changes.
    const Ref<Collectible> returned = collectible;
    if (!returned) return;
    returned->SetActive(false);
    // Looked up only after the disable hook has run: a new kind added there could move the stacks
    // and leave this reference dangling.
    Stack& stack = GetStack(returned->parameter);
    // A pickup stacked twice would be handed to two users at once.
    if (std::ranges::count(stack, returned) == 0) stack.push_back(returned);
}

CollectibleContainer::Stack& CollectibleContainer::GetStack(const Ref<CollectibleParameter>& parameter) {
    for (auto& [kind, stack] : availableCollectible) {
        if (*kind == *parameter) return stack;
    }
    return availableCollectible.emplace_back(parameter, Stack()).second;
}

}  // namespace fennick
