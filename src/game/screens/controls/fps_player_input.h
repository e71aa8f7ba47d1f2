#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace fennick {

struct Touch;

/// A plainer reader than the stick and buttons: the left half of the screen steers, and the right half is a trigger.
class FPSPlayerInput : public Component {
public:
    static inline Ref<FPSPlayerInput> Instance;

    bool trigger = false;
    /// Each axis from -1 to 1.
    Vec2 touchDirection{};
    /// Where the steering finger came down; x is -1 without one.
    Vec2 touchOrigin{-1, -1};

private:
    void OnCreate() override;
    void OnFrame() override;

    void Begin(const Touch& touch);
    void End(const Touch& touch);

    std::optional<int> _directionTouch;
    std::optional<int> _triggerTouch;
};

}  // namespace fennick
