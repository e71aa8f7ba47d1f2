#pragma once

#include <memory>

#include "base/ref.h"

namespace fennick {

/// The places in a frame where the engine's systems work, in order. `Engine::RunFrame` shows the hooks between them.
enum class Phase {
    Input,
    PhysicsStep,
    Tweens,
    Navigation,
    Animation,
    Timelines,
    LateTweens,
    Cameras,
    Effects,
    Audio,
    Layout,
    /// Skipped in frames that are not drawn, so nothing that the game can read may depend on it.
    Draw,
};

/// An engine service that lasts for the run and outlives every object and asset.
class System : public Tracked {
public:
    virtual void OnPhase(Phase) {}
};

void AddSystem(std::unique_ptr<System> system);

/// The one system of this type, made on first use.
template <std::derived_from<System> T>
T& SystemOf() {
    static Ref<T> system;
    if (!system) {
        auto made = std::make_unique<T>();
        system = made.get();
        AddSystem(std::move(made));
    }
    return *system;
}

}  // namespace fennick
