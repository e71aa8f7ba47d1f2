#pragma once

#include "engine/scene/component.h"

namespace fennick {

/// Recognises swipes anywhere on the screen. A diagonal one counts in both of its directions.
class SwipeManager : public Component {
public:
    static void Describe(Schema<SwipeManager>& schema);

    Event<> OnSwipeLeft;
    Event<> OnSwipeRight;
    Event<> OnSwipeUp;
    Event<> OnSwipeDown;

private:
    void OnFrame() override;
    void CheckSwipe();

    /// Pixels.
    float swipeThreshold = 50;
    /// Seconds.
    float timeThreshold = 10;
    // `fingerUp` is where the swipe began, and `fingerDown` where the finger last touched.
    Vec2 fingerDown;
    Vec2 fingerUp;
    DateTime fingerDownTime;
    DateTime fingerUpTime;
};

}  // namespace fennick
