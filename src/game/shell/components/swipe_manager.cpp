/*
 * Turns touches into four swipe events. A touch's start is stored with its time, and its end leads
 * to CheckSwipe, which compares the two points and the time between them.
 */
#include "game/shell/components/swipe_manager.h"

#include "engine/scene/schema.h"
#include "platform/input_snapshot.h"
#include "platform/platform.h"

namespace fennick {

CONTENT_TYPE(SwipeManager);

void SwipeManager::Describe(Schema<SwipeManager>& schema) {
    schema.Field("swipeThreshold", &SwipeManager::swipeThreshold);
    schema.Field("timeThreshold", &SwipeManager::timeThreshold);
    schema.Field("OnSwipeLeft", &SwipeManager::OnSwipeLeft);
    schema.Field("OnSwipeRight", &SwipeManager::OnSwipeRight);
    schema.Field("OnSwipeUp", &SwipeManager::OnSwipeUp);
    schema.Field("OnSwipeDown", &SwipeManager::OnSwipeDown);
}

void SwipeManager::OnFrame() {
    // The platform reports the mouse as a finger.
    for (const Touch& touch : Platform::Current().GetInput().GetTouches()) {
        if (touch.phase == TouchPhase::Began) {
            // Both points start out equal, so a touch that does not move measures as zero.
            fingerDown = fingerUp = touch.position;
            fingerDownTime = Time::GetNow();
        } else if (touch.phase == TouchPhase::Ended) {
            fingerDown = touch.position;
            fingerUpTime = Time::GetNow();
            CheckSwipe();
        }
    }
}

void SwipeManager::CheckSwipe() {
    if (fingerUpTime - fingerDownTime > TimeSpan(timeThreshold)) return;
    // End minus start: from (100, 200) to (180, 260) gives (80, 60), which passes the default
    // threshold of 50 on both axes and raises right, then up. A move of exactly 50 raises nothing.
    const Vec2 swipe = fingerDown - fingerUp;
    if (std::abs(swipe.x) > swipeThreshold) (swipe.x > 0 ? OnSwipeRight : OnSwipeLeft).Raise();
    if (std::abs(swipe.y) > swipeThreshold) (swipe.y > 0 ? OnSwipeUp : OnSwipeDown).Raise();
    fingerUp = fingerDown;
}

}  // namespace fennick
