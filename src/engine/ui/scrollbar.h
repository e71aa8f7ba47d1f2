#pragma once

#include "engine/ui/pointer.h"
#include "engine/ui/widget.h"

namespace fennick {

/// A handle that slides along the longer side of its element: 0 is the left or the top, 1 the right or the bottom.
class Scrollbar : public Widget, public PointerListener {
public:
    static void Describe(Schema<Scrollbar>& schema);

    float GetValue() const { return value; }
    /// Clamps it, and raises `onValueChanged` if it changes.
    void SetValue(float newValue);

    Event<float> onValueChanged;

private:
    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerDrag(const Pointer& pointer) override;
    bool TakesDrags() const override { return true; }
    void Arrange() override;
    /// From where the handle's centre is at 0 to where it is at 1.
    Vec2 GetTravel() const;

    /// A child with a centre anchor.
    Ref<Element> handle;
    float value = 0;
    /// From the finger to the handle's centre, in pixels.
    Vec2 grip;
};

}  // namespace fennick
