/*
 * Hands out the newest living object under the original's identifier, or spawns a copy.
 */
#include "game/shell/pools/poolable_stacks.h"

namespace fennick {

Ref<PoolableBehaviour> PoolableStacks::Pop(const Ref<PoolableBehaviour>& original, const Placement& placementOfCopy) {
    const std::string identifier = original->GetIdentifier();
    Ref<PoolableBehaviour> element;
    // Handles of destroyed objects are empty and get dropped on the way. The pop also follows a
    // hit, so the object handed out leaves the stack.
    for (auto& stack = stacks[identifier]; !element && !stack.empty(); stack.pop_back()) element = stack.back();
    if (element) return element;

    element = Spawn(original, placementOfCopy);
    // Makes Push file the copy under the same identifier that Pop searches.
    element->_identifier = identifier;
    element->Object().name = identifier;
    return element;
}

}  // namespace fennick
