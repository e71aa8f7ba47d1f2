#pragma once

#include <array>

#include "base/math.h"
#include "engine/scene/layers.h"

namespace fennick {

/// What content/settings/physics.yaml holds.
struct PhysicsSettings {
    static PhysicsSettings Load();

    Vec3 gravity;
    /// For each layer, those that it passes through.
    std::array<LayerMask, Layers::kCount> ignored;
};

}  // namespace fennick
