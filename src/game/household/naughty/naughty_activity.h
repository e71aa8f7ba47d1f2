#pragma once

#include "engine/scene/component.h"

namespace fennick {

/// A prank that the family may notice.
struct NaughtyInfo {
    Vec3 position = kZero;
};

/// Reports a prank at its object. `NaughtySystem::AddNaughtyActivity` makes these.
class NaughtyActivity : public Component {
public:
    void Notify() const { onTriggerNaughty({GetPosition()}); }

    CallbackWith<NaughtyInfo> onTriggerNaughty;
};

}  // namespace fennick
