#pragma once

#include <set>
#include <string_view>
#include <vector>

#include "platform/window_event.h"

namespace fennick {

/// One finger in one frame. Pixels count from the bottom-left corner, y up.
struct Touch {
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    /// How far it has moved since the frame before.
    Vec2 delta;

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

/// The fingers, keys and typing of this frame. A finger or key goes down or up at most once a frame: a tap that is
/// quicker than a frame is spread over two, so that no reader misses it.
class InputSnapshot {
public:
    /// In the order they came down, with those that end in this frame.
    const std::vector<Touch>& GetTouches() const { return touches; }
    const Touch* FindTouch(int finger) const;

    bool IsHeld(Key key) const { return held.contains(key); }
    bool WasPressed(Key key) const { return changed.contains(key) && IsHeld(key); }
    bool WasReleased(Key key) const { return changed.contains(key) && !IsHeld(key); }

    /// UTF-8, with a '\b' in its place for each backspace. Empty unless the window's text input is on.
    const std::string& GetTypedText() const { return typedText; }

    void Add(const TouchEvent& event) { waitingTouches.push_back(event); }
    void Add(const KeyEvent& event) { waitingKeys.push_back(event); }
    void AddText(std::string_view text) { waitingText += text; }
    /// Cancels every finger and releases every key, for when their real ends will go unreported.
    void ReleaseAll();
    /// Makes the next frame's snapshot from what was added.
    void Advance();

private:
    /// False when the event has to wait for the next frame.
    bool Apply(const TouchEvent& event);
    bool Apply(const KeyEvent& event);

    std::vector<Touch> touches;
    std::set<Key> held;
    std::set<Key> changed;
    std::string typedText;

    std::vector<TouchEvent> waitingTouches;
    std::vector<KeyEvent> waitingKeys;
    std::string waitingText;
};

}  // namespace fennick
