#include "platform/input_snapshot.h"

#include <utility>

namespace fennick {

const Touch* InputSnapshot::FindTouch(int finger) const {
    const auto found = std::ranges::find(touches, finger, &Touch::finger);
    return found == touches.end() ? nullptr : &*found;
}

void InputSnapshot::ReleaseAll() {
    std::set<int> fingers;
    for (const Touch& touch : touches) fingers.insert(touch.finger);
    for (const TouchEvent& event : waitingTouches) fingers.insert(event.finger);
    for (const int finger : fingers) Add(TouchEvent{finger, TouchPhase::Cancelled});

    std::set<Key> keys = held;
    for (const KeyEvent& event : waitingKeys) keys.insert(event.key);
    for (const Key key : keys) Add(KeyEvent{key, false});
}

void InputSnapshot::Advance() {
    std::erase_if(touches, [](const Touch& touch) { return touch.IsOver(); });
    for (Touch& touch : touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = {};
    }
    changed.clear();
    typedText = std::exchange(waitingText, {});

    for (const TouchEvent& event : std::exchange(waitingTouches, {})) {
        if (!Apply(event)) Add(event);
    }
    for (const KeyEvent& event : std::exchange(waitingKeys, {})) {
        if (!Apply(event)) Add(event);
    }
}

bool InputSnapshot::Apply(const TouchEvent& event) {
    const auto touch = std::ranges::find(touches, event.finger, &Touch::finger);
    if (touch == touches.end()) {
        if (event.phase == TouchPhase::Began) touches.push_back({event.finger, event.phase, event.position});
        return true;
    }
    if (touch->phase == TouchPhase::Began || touch->IsOver()) return false;

    if (event.phase == TouchPhase::Began) {
        // The end of its last touch never came.
        touch->phase = TouchPhase::Cancelled;
        return false;
    }
    if (event.phase != TouchPhase::Cancelled && event.position != touch->position) {
        touch->delta += event.position - touch->position;
        touch->position = event.position;
        touch->phase = TouchPhase::Moved;
    }
    if (event.phase == TouchPhase::Ended || event.phase == TouchPhase::Cancelled) touch->phase = event.phase;
    return true;
}

bool InputSnapshot::Apply(const KeyEvent& event) {
    if (changed.contains(event.key)) return false;
    if (event.down ? held.insert(event.key).second : held.erase(event.key) > 0) changed.insert(event.key);
    return true;
}

}  // namespace fennick
