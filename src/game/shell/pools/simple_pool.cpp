#include "game/shell/pools/simple_pool.h"

#include <deque>

#include "base/per_run.h"
#include "engine/scene/schema.h"
#include "engine/scene/spawn.h"
#include "game/shell/level/prefab_storage.h"

namespace fennick {

namespace SimplePool {
namespace {

struct Pool {
    Ref<SceneObject> original;
    /// Oldest first. A member may have been destroyed with its scene.
    std::deque<Ref<SceneObject>> inactive;
};

/// Ties an object to the pool that made it.
class PoolMember : public Component {
public:
    std::shared_ptr<Pool> myPool;
};

CONTENT_TYPE(PoolMember);

using Pools = std::vector<std::shared_ptr<Pool>>;

/// Absent until first used.
PerRun<std::optional<Pools>> pools;

Pools& GetPools() { return *pools ? **pools : pools->emplace(); }

std::shared_ptr<Pool> FindPool(const Ref<SceneObject>& original) {
    if (!original) return nullptr;
    const auto found = std::ranges::find(GetPools(), original, &Pool::original);
    return found == GetPools().end() ? nullptr : *found;
}

/// In a scene without a store, members are roots.
void MoveToStore(SceneObject& member) {
    member.SetParent(PrefabStorage::Instance ? &PrefabStorage::Instance->Object() : nullptr);
}

Ref<SceneObject> TakeResting(Pool& pool) {
    Ref<SceneObject> member;
    for (; !member && !pool.inactive.empty(); pool.inactive.pop_front()) member = pool.inactive.front();
    return member;
}

void DestroyResting(Pool& pool) {
    while (const Ref<SceneObject> member = TakeResting(pool)) member->Destroy();
}

/// A template that was part of a scene goes with it, and nothing can ask for its members again.
void DropOrphanedPools() {
    std::erase_if(GetPools(), [](const auto& pool) {
        if (!pool->original) DestroyResting(*pool);
        return !pool->original;
    });
}

Ref<SceneObject> MakeMember(const std::shared_ptr<Pool>& pool, Vec3 position, Quat rotation) {
    const Ref<SceneObject> made = fennick::Spawn(pool->original, {.position = position, .rotation = rotation});
    MoveToStore(*made);
    // A copy of another pool's member has the component already.
    const Ref<PoolMember> copied = made->Find<PoolMember>();
    (copied ? copied : made->Add<PoolMember>())->myPool = pool;
    return made;
}

}  // namespace

void Init(const Ref<SceneObject>& original) {
    DropOrphanedPools();
    if (original && !FindPool(original)) GetPools().push_back(std::make_shared<Pool>(Pool{.original = original}));
}

Ref<SceneObject> Spawn(const Ref<SceneObject>& original, Vec3 position, Quat rotation, bool isActive) {
    if (!original) throw Error("there is no template to spawn from the pool");
    Init(original);
    const std::shared_ptr<Pool> pool = FindPool(original);
    Ref<SceneObject> member = TakeResting(*pool);
    if (!member) member = MakeMember(pool, position, rotation);
    member->SetPose(position, rotation);
    member->SetActive(isActive);
    return member;
}

void Despawn(const Ref<SceneObject>& object) {
    // The caller's handle may be a field that the disable hooks clear.
    SceneObject* const despawned = object.Get();
    if (!despawned) return;
    const Ref<PoolMember> member = despawned->Find<PoolMember>();
    if (!member || !member->myPool || !member->myPool->original) {
        despawned->Destroy();
        return;
    }
    if (despawned->IsActiveSelf()) {
        member->myPool->inactive.emplace_back(despawned);
        despawned->SetActive(false);
    }
    MoveToStore(*despawned);
}

std::vector<Ref<SceneObject>> Preload(const Ref<SceneObject>& original, int qty) {
    Init(original);
    std::vector<Ref<SceneObject>> members;
    members.reserve(static_cast<size_t>(std::max(qty, 0)));
    for (int i = 0; i < qty; ++i) members.push_back(Spawn(original, false));
    for (const Ref<SceneObject>& member : members) FindPool(original)->inactive.push_back(member);
    return members;
}

int GetStackCount(const Ref<SceneObject>& original) {
    const std::shared_ptr<Pool> pool = FindPool(original);
    return pool ? static_cast<int>(pool->inactive.size()) : 0;
}

void ClearAllPoolType(const Ref<SceneObject>& original) {
    if (!original) return;
    if (!*pools) Log::Info("pool null");
    const std::shared_ptr<Pool> pool = FindPool(original);
    if (!pool) {
        Log::Info("not ct,eturn");
        return;
    }
    DestroyResting(*pool);
    std::erase(GetPools(), pool);
}

void ClearPool() {
    if (*pools) GetPools().clear();
}

}  // namespace SimplePool

}  // namespace fennick
