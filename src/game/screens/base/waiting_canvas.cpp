/*
 * Shows a waiting message over the game and gives up after a time limit. Show starts a timer, and
 * Hide stops it.
 */
#include "game/screens/base/waiting_canvas.h"

#include "engine/scene/schema.h"
#include "engine/ui/text.h"

namespace fennick {

CONTENT_TYPE(WaitingCanvas);

void WaitingCanvas::Describe(Schema<WaitingCanvas>& schema) { schema.Required("text", &WaitingCanvas::text); }

void WaitingCanvas::OnCreate() {
    Singleton::OnCreate();
    if (!isDestroy) GetInstance()->Init();
    if (!isShow) Hide();
}

void WaitingCanvas::Show(const std::string& txt, Callback timeoutAction, float timeout) {
    isShow = true;
    // The timer of an earlier Show must not go on to hide this one.
    timeOutDisposable.Stop();
    text->text = txt;
    SetActive(true);

    const auto giveUp = [this, timeoutAction = std::move(timeoutAction)] {
        // Hiding comes first, so that timeoutAction can call Show again without having that hidden
        // at once.
        Hide();
        timeoutAction();
    };
    timeOutDisposable = CallAfter(this, timeout, giveUp, TimeBase::Real);
}

void WaitingCanvas::Hide() {
    if (IsDestroyed()) return;
    SetActive(false);
    isShow = false;
    timeOutDisposable.Stop();
}

}  // namespace fennick
