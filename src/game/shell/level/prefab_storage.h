#pragma once

#include "engine/scene/component.h"

namespace fennick {

/// The scene's store of shared templates and effects. Pooled objects live under it.
class PrefabStorage : public Component {
public:
    static inline Ref<PrefabStorage> Instance;

private:
    void OnCreate() override { Instance = this; }
};

}  // namespace fennick
