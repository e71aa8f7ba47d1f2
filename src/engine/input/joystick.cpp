/*
 * Turns a finger's drag, or the keys while no finger holds the stick, into one input vector. The
 * first finger to land owns the stick until it lifts or Reset runs. OnPointerDown moves the base
 * under that finger, and Reset puts it back. Both sources end in Push, which stores the input and
 * moves the knob.
 */
#include "engine/input/joystick.h"

#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/scene/schema.h"
#include "engine/ui/screens.h"

namespace fennick {
namespace {

/// A fraction of the reach.
constexpr float kDeadZone = 0.08f;
constexpr float kRestingAlpha = 0.7f;

Vec2 ReadKeys() {
    const auto held = [](Key letter, Key arrow) { return Input::IsHeld(letter) || Input::IsHeld(arrow); };
    // Opposite keys cancel out, and a diagonal is no faster: D and W give (1, 1), which becomes
    // about (0.71, 0.71).
    return Normalized(
        Vec2(held(Key::D, Key::Right) - held(Key::A, Key::Left), held(Key::W, Key::Up) - held(Key::S, Key::Down)));
}

}  // namespace

CONTENT_TYPE(Joystick);

void Joystick::Describe(Schema<Joystick>& schema) {
    schema.Extends<Widget>();
    schema.Required("base", &Joystick::base);
    schema.Required("knob", &Joystick::knob);
    schema.Field("reach", &Joystick::reach);
    schema.Operation("Reset", &Joystick::Reset);
}

Ref<Joystick> Joystick::GetInstance() {
    if (!current) current = Scenes::Find<Joystick>(Search::IncludeHidden);
    return current;
}

void Joystick::Reset() {
    // The base goes back only if a finger had moved it, because `restOffset` means nothing before
    // the first touch.
    if (std::exchange(finger, std::nullopt)) base->SetOffset(restOffset);
    Push({});
}

void Joystick::OnFrame() {
    if (finger) return;
    const Vec2 keys = ReadKeys();
    Push(keys != Vec2(0) && Screens::FindTouchPoint(Object()) ? keys : Vec2(0));
}

bool Joystick::TakesFinger(int pointerFinger, Vec2 position) const {
    return pointerFinger != kMouseFinger || base->GetScreenRect().Contains(position);
}

void Joystick::OnPointerDown(const Pointer& pointer) {
    if (finger) return;
    finger = pointer.finger;
    restOffset = base->GetOffset();
    base->Object().MoveBy({pointer.position - base->GetScreenRect().GetCenter(), 0});
    Push({});
}

void Joystick::OnPointerDrag(const Pointer& pointer) {
    if (finger != pointer.finger) return;
    // With a reach of 80 and 2 pixels per unit, a drag of 40 pixels gives 0.25, and one of 8 gives
    // 0.05, which the dead zone drops.
    const Vec2 push = (pointer.position - pointer.start) / (reach * Screens::GetPixelsPerUnit());
    Push(length(push) < kDeadZone ? Vec2(0) : ClampLength(push, 1));
}

void Joystick::OnPointerUp(const Pointer& pointer) {
    if (finger == pointer.finger) Reset();
}

void Joystick::Affect(Appearance& look) const {
    if (!finger && input == Vec2(0)) look.tint.a *= kRestingAlpha;
}

void Joystick::Push(Vec2 newInput) {
    if (std::exchange(input, newInput) != newInput) knob->SetOffset(input * reach);
}

}  // namespace fennick
