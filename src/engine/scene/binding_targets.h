#pragma once

#include <vector>

#include "base/ref.h"

namespace fennick {

class Component;

/// What content has bound this component's events to: for checks that nothing was left unconnected.
std::vector<Ref<Tracked>> GetBindingTargets(Component& component);

}  // namespace fennick
