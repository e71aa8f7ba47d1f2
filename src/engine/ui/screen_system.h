#pragma once

#include "engine/scene/system.h"
#include "engine/ui/pointer_router.h"

namespace fennick {

class Canvas;
class FlatMesh;

/// Gives the screen canvases their touches, lays them out and paints them.
class ScreenSystem : public System {
public:
    ScreenSystem();

    void Add(Canvas& canvas);
    /// From back to front.
    std::vector<Ref<Canvas>> GetRunningCanvases() const;

    PointerRouter pointers;

private:
    void OnPhase(Phase phase) override;
    void LayOut();

    std::vector<Ref<Canvas>> canvases;
    Vec2 laidOutFor;
};

}  // namespace fennick
