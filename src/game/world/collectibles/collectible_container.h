#pragma once

#include <utility>
#include <vector>

#include "base/ref.h"

namespace fennick {

class Collectible;
class CollectibleParameter;

/// The pool of pickups, by kind.
class CollectibleContainer {
public:
    Ref<Collectible> GetCollectible(const Ref<CollectibleParameter>& parameter, bool isActive);
    /// A new, hidden one. It raises an error when the game manager lists no template of the kind.
    static Ref<Collectible> SpawnCollectible(const Ref<CollectibleParameter>& parameter);
    /// Harmless for one that is in the pool already, or gone.
    void ReturnCollectible(const Ref<Collectible>& collectible);

private:
    using Stack = std::vector<Ref<Collectible>>;

    Stack& GetStack(const Ref<CollectibleParameter>& parameter);

    std::vector<std::pair<Ref<CollectibleParameter>, Stack>> availableCollectible;
};

}  // namespace fennick
