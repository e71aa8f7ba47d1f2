/*
 * Wakes objects as it hands them out and puts them to sleep as they come back, with the choice
 * between reuse and copy left to Pop.
 */
#include "game/shell/pools/simple_object_pool.h"

#include "engine/scene/schema.h"

namespace fennick {

CONTENT_TYPE(SimpleObjectPool);

Ref<PoolableBehaviour> SimpleObjectPool::Get(const Ref<PoolableBehaviour>& element, Vec3 position, Quat rotation) {
    const Ref<PoolableBehaviour> taken = cachedObjects.Pop(element, {.position = position, .rotation = rotation});
    // The placement given to Pop reaches only new copies. A reused object is moved here, before it
    // wakes.
    taken->Object().SetPose(position, rotation);
    taken->WakeUp();
    return taken;
}

Ref<PoolableBehaviour> SimpleObjectPool::Get(const Ref<PoolableBehaviour>& element) {
    const Ref<PoolableBehaviour> taken = cachedObjects.Pop(element);
    taken->WakeUp();
    return taken;
}

void SimpleObjectPool::Return(const Ref<PoolableBehaviour>& element) {
    PoolableBehaviour& returned = *element;
    // A second return would put the object on the stack twice, and two callers would then share
    // it.
    if (returned.cached) return;
    returned.DoCache();
    cachedObjects.Push(returned);
}

}  // namespace fennick
