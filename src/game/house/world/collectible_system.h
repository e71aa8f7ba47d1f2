#pragma once

#include "base/enum.h"
#include "engine/scene/component.h"

namespace fennick {

NAMED_ENUM(TypeCollectible, Coin, Key, SpecialItem);

/// Counts the keys that the pet has found.
class CollectibleSystem : public Component {
public:
    static inline Ref<CollectibleSystem> Instance;

    /// Loads the stored count.
    void Initiliaze();
    /// A negative amount spends keys; the caller checks that there are enough.
    void AddKey(int amount);
    /// Only keys count here.
    void GrantReward(TypeCollectible typeCollectible, int amount);

    int acquiredNumberOfKeys = 0;

private:
    void OnCreate() override { Instance = this; }
};

}  // namespace fennick
