#pragma once

#include "game/shell/made_on_first_use.h"
#include "game/shell/pools/poolable_stacks.h"

namespace fennick {

/// Reuses any `PoolableBehaviour` by its identifier. It goes with its scene.
class SimpleObjectPool : public MadeOnFirstUse<SimpleObjectPool> {
public:
    static constexpr char kAddress[] = "System/PfSimpleObjectPool";

    Ref<PoolableBehaviour> Get(const Ref<PoolableBehaviour>& element, Vec3 position, Quat rotation);
    /// A reused object keeps its last place.
    Ref<PoolableBehaviour> Get(const Ref<PoolableBehaviour>& element);
    void Return(const Ref<PoolableBehaviour>& element);

private:
    PoolableStacks cachedObjects;
};

}  // namespace fennick
