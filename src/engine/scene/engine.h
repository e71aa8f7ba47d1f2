#pragma once

#include <memory>

#include "base/tracked.h"

namespace fennick {

class Platform;
class World;

/// One run of the engine on a platform. It starts with no scene loaded.
class Engine : public Tracked {
public:
    explicit Engine(Platform& platform);
    ~Engine() override;

    /// A frame that is not drawn plays exactly like one that is.
    void RunFrame(bool draw);
    /// Draws things as they stand, without presenting them.
    void Draw();

private:
    void Simulate();

    Platform& platform;
    std::unique_ptr<World> world;
};

}  // namespace fennick
