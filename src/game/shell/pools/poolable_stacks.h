#pragma once

#include <map>

#include "engine/scene/spawn.h"
#include "game/shell/pools/poolable_behaviour.h"

namespace fennick {

/// Resting objects by identifier. The newest goes out first.
class PoolableStacks {
public:
    /// A resting object with the original's identifier, or else a new copy.
    Ref<PoolableBehaviour> Pop(const Ref<PoolableBehaviour>& original, const Placement& placementOfCopy = {});
    void Push(PoolableBehaviour& element) { stacks[element.GetIdentifier()].emplace_back(element); }

private:
    std::map<std::string, std::vector<Ref<PoolableBehaviour>>> stacks;
};

}  // namespace fennick
