/*
 * Keeps the popups in a first-in, first-out queue whose front is the one on screen: joining an
 * empty queue shows a popup at once, and leaving shows the next.
 */
#include "game/house/screens/popup_stacker.h"

#include <utility>

#include "engine/scene/schema.h"
#include "game/house/screens/ui_brain.h"

namespace fennick {

CONTENT_TYPE(PopupStacker);

void StackPopup::JoinQueue() { UiBrain::Instance->popupStacker->Push(this); }

void StackPopup::LeaveQueue() {
    Close();
    UiBrain::Instance->popupStacker->Pop();
}

void PopupStacker::Push(const Ref<StackPopup>& popup) {
    const bool wasEmpty = IsEmpty();
    stack.push_back(popup);
    Log::Error("PUSH INTO STACK {}", popup->Object().name);
    if (wasEmpty) popup->Popup();
}

void PopupStacker::Pop() {
    if (IsEmpty()) return;
    stack.pop_front();
    if (IsEmpty()) {
        // The list is emptied before the calls, so a callback may ask again or push a popup
        // without disturbing this loop.
        for (const Callback& then : std::exchange(whenEmpty, {})) then();
        return;
    }
    const Ref<StackPopup> next = stack.front();
    next->Popup();
    Log::Error("POP FROM STACK {}", next->Object().name);
}

void PopupStacker::WhenEmpty(const Callback& then) {
    if (IsEmpty()) return then();
    whenEmpty.push_back(then);
}

}  // namespace fennick
