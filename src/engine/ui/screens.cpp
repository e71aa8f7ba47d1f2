/*
 * Answers what is shown on the running canvases and what a finger at some point would meet.
 * GetShown builds a fresh list from back to front on each call, and the searches run over such a
 * list from its end. The pointer router and the questions about fingers rest on the same search.
 */
#include "engine/ui/screens.h"

#include "engine/ui/canvas.h"
#include "engine/ui/screen_system.h"
#include "platform/input_snapshot.h"
#include "platform/platform.h"
#include "platform/window.h"

namespace fennick::Screens {

Vec2 GetSize() { return Platform::Current().GetWindow().GetSize(); }

float GetPixelsPerUnit() {
    // The smaller scale wins: a 1600 by 720 window gives 1, not 1.25, and so shows 1600 units
    // across.
    const Vec2 scale = GetSize() / kLayoutSize;
    return std::min(scale.x, scale.y);
}

std::vector<ShownElement> GetShown() {
    std::vector<ShownElement> shown;
    for (const Ref<Canvas>& canvas : SystemOf<ScreenSystem>().GetRunningCanvases()) {
        ListShown(canvas->Object(), {.matrix = canvas->Object().GetWorldMatrix(), .clip = Rect{{}, GetSize()}}, shown);
    }
    return shown;
}

const ShownElement* FindTouched(const std::vector<ShownElement>& shown, Vec2 point) {
    const auto found = std::find_if(shown.rbegin(), shown.rend(), [point](const ShownElement& item) {
        return item.element && item.Covers(point) && item.StopsTouches();
    });
    // Points into the caller's list, which has to outlive the result.
    return found == shown.rend() ? nullptr : &*found;
}

std::optional<Vec2> FindTouchPoint(const SceneObject& control) {
    const std::vector<ShownElement> shown = GetShown();
    const auto item = std::ranges::find(shown, control.Find<Element>(), &ShownElement::element);
    if (item == shown.end() || !item->look.interactable) return std::nullopt;

    // The middle is tried first, then points towards the edges, 25 in all, so a partly covered
    // control can still be found.
    constexpr float kFractions[] = {0.5f, 0.25f, 0.75f, 0.05f, 0.95f};
    for (const float y : kFractions) {
        for (const float x : kFractions) {
            const Vec2 point = PointIn(item->GetVisibleRect(), {x, y});
            // Compares addresses, so both searches must use the same list.
            if (FindTouched(shown, point) == &*item) return point;
        }
    }
    return std::nullopt;
}

bool HasLetGo(int finger) { return SystemOf<ScreenSystem>().pointers.HasLetGo(finger); }

bool IsOverInterface(int finger) {
    const PointerRouter& pointers = SystemOf<ScreenSystem>().pointers;
    // A held finger counts wherever it has moved to, and one let go does not count even above a
    // control.
    if (pointers.Holds(finger)) return true;
    if (pointers.HasLetGo(finger)) return false;
    const Touch* touch = Platform::Current().GetInput().FindTouch(finger);
    if (!touch) return false;
    const std::vector<ShownElement> shown = GetShown();
    const ShownElement* touched = FindTouched(shown, touch->position);
    if (!touched) return false;
    const Ref<PointerListener> listener = touched->element->Find<PointerListener>();
    // Something that stops touches without a listener is a cover, and counts as interface.
    return !listener || !listener->IsBareArea();
}

}  // namespace fennick::Screens
