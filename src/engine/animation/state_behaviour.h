#pragma once

#include "engine/scene/assets.h"

namespace fennick {

class Animator;

/// Base of what a controller's state lists under `behaviours`. Each animator works with a copy of its own.
class StateBehaviour : public DataAsset {
public:
    /// The state is current by now, so the animator can tell its length.
    virtual void OnStateEnter(Animator&) {}
    /// Also when the animator is hidden or given another controller.
    virtual void OnStateExit(Animator&) {}
};

}  // namespace fennick
