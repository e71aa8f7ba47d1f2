#pragma once

#include "platform/window_event.h"

namespace fennick {

/// A finger on a control. Positions are pixels from the bottom-left corner.
struct Pointer {
    /// Never negative. The mouse and each key are fingers of their own.
    int finger = 0;
    Vec2 position;
    /// Where it came down.
    Vec2 start;
    /// How far it has moved in this frame.
    Vec2 delta;
};

/// Makes a component's element a control: touches on its rectangle come here, and go no further.
class PointerListener {
public:
    virtual void OnPointerDown(const Pointer&) {}
    virtual void OnPointerDrag(const Pointer&) {}
    /// Follows every down, wherever and however the touch ends, even if the object has been hidden meanwhile.
    virtual void OnPointerUp(const Pointer&) {}
    /// After the up, when the finger was lifted on the control.
    virtual void OnPointerClick(const Pointer&) {}

    /// Whether it keeps a finger that starts to slide, and takes such fingers over from the controls inside it.
    virtual bool TakesDrags() const { return false; }
    /// Whether it lets go of a finger that starts to slide, when nothing round it takes the drag: the finger is then
    /// the world's, as if it had come down there. For a small control that floats over the view.
    virtual bool PassesDrags() const { return false; }
    /// True for a bare area, which a finger from elsewhere can cross without being over the interface.
    virtual bool IsBareArea() const { return false; }
    /// A bare area may leave some fingers alone, by where they land: they come down through it as if it were not there.
    virtual bool TakesFinger(int /*finger*/, Vec2 /*position*/) const { return true; }
    /// The key that touches this control, while a finger could.
    virtual Key GetKey() const { return Key::None; }

protected:
    ~PointerListener() = default;
};

}  // namespace fennick
