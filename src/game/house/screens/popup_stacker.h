#pragma once

#include <deque>
#include <vector>

#include "engine/scene/component.h"

namespace fennick {

/// Base of the popups that take turns on the screen. Each calls `PopupStacker::Pop` when it is closed.
class StackPopup : public Component {
public:
    virtual void Toggle(bool /*isOn*/) {}
    /// Its turn has come.
    virtual void Popup() { SetActive(true); }
    virtual void Close() { SetActive(false); }

protected:
    void JoinQueue();
    /// Closes it and lets the next one show.
    void LeaveQueue();
};

/// Shows the house's modal popups one at a time, in the order in which they asked.
class PopupStacker : public Component {
public:
    void Push(const Ref<StackPopup>& popup);
    void Pop();
    bool IsEmpty() const { return stack.empty(); }
    /// Calls back once the last popup has gone: at once when none is queued.
    void WhenEmpty(const Callback& then);

private:
    std::deque<Ref<StackPopup>> stack;
    std::vector<Callback> whenEmpty;
};

}  // namespace fennick
