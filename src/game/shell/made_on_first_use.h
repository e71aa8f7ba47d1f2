#pragma once

#include "engine/scene/assets.h"
#include "engine/scene/spawn.h"

namespace fennick {

/// Base of a service that is spawned from the template `T::kAddress` when first asked for, and again once it is gone.
template <class T>
class MadeOnFirstUse : public Component {
public:
    static Ref<T> GetInstance() {
        if (!_instance) _instance = Spawn(Assets::LoadTemplate(T::kAddress))->template Find<T>();
        return _instance;
    }

    /// Asks without making one, for use while a scene is going away.
    static bool HaveInstance() { return static_cast<bool>(_instance); }

private:
    static inline Ref<T> _instance;
};

}  // namespace fennick
