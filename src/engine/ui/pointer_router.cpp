/*
 * Keeps a list of presses, one for each finger or key that is down, and turns every frame's input
 * into down, drag, up and click calls on listeners. Route first follows the presses it has, then
 * begins new ones, so a finger that lifts and lands between two frames ends its old press before
 * starting another. A drag can move a press to an enclosing control, or end it and leave the
 * finger to the world through the let-go list.
 */
#include "engine/ui/pointer_router.h"

#include "engine/ui/screens.h"
#include "platform/input_snapshot.h"
#include "platform/platform.h"
#include "platform/window.h"

namespace fennick {
namespace {

constexpr float kDragThresholdUnits = 14;

std::vector<Ref<PointerListener>> GetListeners(const Ref<SceneObject>& control) {
    if (!control) return {};
    std::vector<Component*> components = control->GetComponents();
    // Disabled components get no events and have no say in who takes a drag.
    std::erase_if(components, [](Component* component) { return !component->IsEnabled(); });
    return ComponentsOfType<PointerListener>(components);
}

void Send(const Ref<SceneObject>& control, void (PointerListener::*hook)(const Pointer&), const Pointer& pointer) {
    for (const Ref<PointerListener>& listener : GetListeners(control)) {
        // The hook of an earlier listener may have destroyed this one, so the reference is tested
        // just before the call.
        if (listener) Guarded(listener.GetLifeline(), [&] { (*listener.*hook)(pointer); });
    }
}

bool TakesDrags(const Ref<SceneObject>& control) {
    return std::ranges::any_of(GetListeners(control), &PointerListener::TakesDrags);
}

bool PassesDrags(const Ref<SceneObject>& control) {
    return std::ranges::any_of(GetListeners(control), &PointerListener::PassesDrags);
}

/// What a finger lands on, and whether that answers.
std::pair<Ref<SceneObject>, bool> FindTarget(Vec2 point) {
    const std::vector<ShownElement> shown = Screens::GetShown();
    const ShownElement* touched = Screens::FindTouched(shown, point);
    if (!touched) return {};
    return {touched->element->Object(), touched->look.interactable};
}

}  // namespace

void PointerRouter::Route(const InputSnapshot& input) {
    // A finger is forgotten here once it is gone, has ended or comes down anew, so its next touch
    // starts fresh.
    std::erase_if(letGo, [&input](int finger) {
        const Touch* touch = input.FindTouch(finger);
        return !touch || touch->IsOver() || touch->phase == TouchPhase::Began;
    });
    for (size_t i = 0; i < presses.size();) {
        Press& press = presses[i];
        const bool goesOn = press.key == Key::None ? FollowTouch(press, input.FindTouch(press.pointer.finger))
                                                   : FollowKey(press, input);
        if (goesOn) {
            ++i;
        } else {
            presses.erase(presses.begin() + i);
        }
    }
    for (const Touch& touch : input.GetTouches()) {
        if (touch.phase == TouchPhase::Began) BeginTouch(touch);
    }
    // While text is being typed no key begins a press, but keys already down were followed to
    // their end above.
    if (Platform::Current().GetWindow().IsTextInputOn()) return;
    for (const EnumMember& member : EnumMembers<Key>()) {
        const Key key = static_cast<Key>(member.value);
        if (key != Key::None && input.WasPressed(key)) BeginKey(key);
    }
}

bool PointerRouter::Holds(int finger) const {
    return std::ranges::any_of(presses, [finger](const Press& press) { return press.pointer.finger == finger; });
}

bool PointerRouter::FollowTouch(Press& press, const Touch* touch) {
    Pointer& pointer = press.pointer;
    // A finger that is gone, or is coming down again, was lifted while no frames ran.
    const bool lost = !touch || touch->phase == TouchPhase::Began;
    // A lost finger has no usable new position, so it stays where it was last seen and sends no
    // drag.
    pointer.delta = lost ? Vec2(0) : touch->position - pointer.position;
    pointer.position += pointer.delta;
    if (pointer.delta != Vec2(0)) {
        // Also asked for moves below the threshold, where it returns true; the control therefore
        // gets small drags too.
        if (!HandOverDrag(press)) {
            Send(press.control, &PointerListener::OnPointerUp, pointer);
            letGo.push_back(pointer.finger);
            return false;
        }
        Send(press.control, &PointerListener::OnPointerDrag, pointer);
    }
    if (!lost && !touch->IsOver()) return true;

    // Decided before the up is sent, since that hook may hide or move the control. After a
    // handover, the finger has to be lifted on the taker itself, not on a control inside it.
    const bool clicks =
        !lost && touch->phase == TouchPhase::Ended && FindTarget(pointer.position) == std::pair(press.control, true);
    Send(press.control, &PointerListener::OnPointerUp, pointer);
    if (clicks) Send(press.control, &PointerListener::OnPointerClick, pointer);
    return false;
}

bool PointerRouter::FollowKey(const Press& press, const InputSnapshot& input) {
    // Pressed again while held means that it was released in between: this press ends, and Route
    // begins a new one in the same frame.
    if (input.IsHeld(press.key) && !input.WasPressed(press.key)) return true;
    const bool clicks = press.control && input.WasReleased(press.key) && Screens::FindTouchPoint(*press.control);
    Send(press.control, &PointerListener::OnPointerUp, press.pointer);
    if (clicks) Send(press.control, &PointerListener::OnPointerClick, press.pointer);
    return false;
}

bool PointerRouter::HandOverDrag(Press& press) {
    const Pointer& pointer = press.pointer;
    // Measured from the start, not from the last frame. In a 1920 by 1080 window a unit is 1.5
    // pixels, so a drag begins at 21 pixels.
    if (distance(pointer.position, pointer.start) < kDragThresholdUnits * Screens::GetPixelsPerUnit()) return true;
    Ref<SceneObject> taker = press.control;
    while (taker && !TakesDrags(taker)) taker = taker->GetParent();
    // With an empty control this returns true, so the press goes on and still holds the finger.
    if (!taker) return !PassesDrags(press.control);
    if (taker == press.control) return true;
    // The old control gets its up before the taker gets its down. The pointer keeps its original
    // start, and the caller then sends the taker this frame's movement as its first drag.
    Send(std::exchange(press.control, taker), &PointerListener::OnPointerUp, pointer);
    Send(taker, &PointerListener::OnPointerDown, pointer);
    return true;
}

void PointerRouter::BeginTouch(const Touch& touch) {
    const auto [target, answers] = FindTarget(touch.position);
    const auto refuses = [&touch](const Ref<PointerListener>& listener) {
        return listener->IsBareArea() && !listener->TakesFinger(touch.finger, touch.position);
    };
    // A bare area that refuses the finger leaves no press at all. A target that does not answer
    // gets a press without a control, which keeps the finger from the world.
    if (target && std::ranges::none_of(GetListeners(target), refuses))
        Begin({{touch.finger, touch.position, touch.position}, answers ? target : nullptr});
}

void PointerRouter::BeginKey(Key key) {
    const std::vector<ShownElement> shown = Screens::GetShown();
    // Runs from front to back, and goes on to a control further back when the front one with this
    // key cannot be reached.
    for (auto item = shown.rbegin(); item != shown.rend(); ++item) {
        SceneObject& control = item->element->Object();
        if (std::ranges::count(GetListeners(control), key, &PointerListener::GetKey) == 0) continue;
        if (const std::optional<Vec2> point = Screens::FindTouchPoint(control)) {
            return Begin({{kMouseFinger + static_cast<int>(key), *point, *point}, control, key});
        }
    }
}

void PointerRouter::Begin(const Press& press) {
    // Stored before the down is sent, so Holds already answers true inside the hook.
    presses.push_back(press);
    Send(press.control, &PointerListener::OnPointerDown, press.pointer);
}

}  // namespace fennick
