/*
 * Reads raw touches each frame into a steering direction and a trigger flag that others can poll
 * through Instance. Each half of the screen follows one finger, chosen where it comes down, so a
 * finger keeps its job even if it slides across the middle.
 */
#include "game/screens/controls/fps_player_input.h"

#include "engine/input/input.h"
#include "engine/scene/schema.h"

namespace fennick {

CONTENT_TYPE(FPSPlayerInput);

void FPSPlayerInput::OnCreate() {
    // The first component to be created keeps Instance; a later one destroys its own object.
    if (Instance) return Object().Destroy();
    Instance = this;
}

void FPSPlayerInput::OnFrame() {
    constexpr float kFullPushPixels = 300;
    for (const Touch& touch : Input::GetTouches()) {
        if (touch.phase == TouchPhase::Began) {
            Begin(touch);
        } else if (touch.phase == TouchPhase::Ended) {
            End(touch);
        } else if (touch.phase == TouchPhase::Moved && touch.finger == _directionTouch) {
            // The push is measured from where the finger landed: 150 pixels give 0.5, and 450 are
            // cut to 1.
            touchDirection = glm::clamp((touch.position - touchOrigin) / kFullPushPixels, -1.f, 1.f);
        }
    }
}

void FPSPlayerInput::Begin(const Touch& touch) {
    const float middle = std::floor(Input::GetScreenSize().x / 2);
    // A touch exactly on the middle column belongs to neither half.
    if (touch.position.x < middle) {
        _directionTouch = touch.finger;
        touchOrigin = touch.position;
    } else if (touch.position.x > middle) {
        _triggerTouch = touch.finger;
        trigger = true;
    }
}

void FPSPlayerInput::End(const Touch& touch) {
    // A newer finger in the same half takes over, and lifting the older one then changes nothing.
    if (touch.finger == _directionTouch) {
        _directionTouch.reset();
        touchOrigin.x = -1;
        touchDirection = {0, 0};
    } else if (touch.finger == _triggerTouch) {
        _triggerTouch.reset();
        trigger = false;
    }
}

}  // namespace fennick
