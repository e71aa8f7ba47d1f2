#pragma once

#include "engine/ui/pointer.h"
#include "engine/ui/widget.h"

namespace fennick {

/// The area that takes the taps of a machine's play.
class ClickerInputHandler : public Widget, public PointerListener {
public:
    static void Describe(Schema<ClickerInputHandler>& schema);

    void OnPointerDown(const Pointer&) override { onPointerDown.Raise(); }
    void OnPointerUp(const Pointer&) override { onPointerUp.Raise(); }

    Event<> onPointerDown;
    Event<> onPointerUp;
};

}  // namespace fennick
