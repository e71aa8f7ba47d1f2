#pragma once

#include "engine/ui/pointer.h"
#include "engine/ui/widget.h"

namespace fennick {

/// A floating stick: its base jumps to wherever a finger lands on its element. WASD and the arrows push it too.
class Joystick : public Widget, public PointerListener {
public:
    static void Describe(Schema<Joystick>& schema);

    /// The one that was last shown, or else one that is still hidden. Empty when no scene has one.
    static Ref<Joystick> GetInstance();

    /// Right and up, no longer than 1.
    Vec2 GetInput() const { return input; }
    bool IsHeld() const { return finger.has_value(); }
    /// Lets go: a finger that is down counts for nothing until it is lifted.
    void Reset();

    /// How far the finger goes for a full push, in layout units.
    float reach = 80;

private:
    void OnEnable() override { current = this; }
    void OnDisable() override { Reset(); }
    void OnFrame() override;
    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerDrag(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    bool TakesDrags() const override { return true; }
    bool IsBareArea() const override { return true; }
    /// A desktop mouse walks only from the drawn stick: anywhere else on the stick's half it looks.
    bool TakesFinger(int pointerFinger, Vec2 position) const override;
    void Affect(Appearance& look) const override;
    void Push(Vec2 newInput);

    static inline Ref<Joystick> current;

    Ref<Element> base;
    /// A child of the base.
    Ref<Element> knob;
    std::optional<int> finger;
    Vec2 restOffset;
    Vec2 input;
};

}  // namespace fennick
