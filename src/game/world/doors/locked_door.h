#pragma once

#include "engine/scene/component.h"

namespace fennick {

/// Tells a player who walks into its trigger that there is no way through.
class LockedDoor : public Component {
    void OnTriggerBegin(Collider& other) override;
};

}  // namespace fennick
