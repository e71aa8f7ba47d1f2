/*
 * Shows short toasts and a warning line, which run apart from each other and can be on screen
 * together. A toast is one tween chain, built once by SetUp and rewound and replayed by each
 * Notify. The warning has no tween: ShowWarning sets a countdown, and OnFrame hides the line when
 * it runs out.
 */
#include "game/house/screens/ui_notify.h"

#include "engine/scene/schema.h"
#include "engine/scene/time.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace fennick {

CONTENT_TYPE(UiNotify);

void UiNotify::Describe(Schema<UiNotify>& schema) {
    schema.Required("objNotify", &UiNotify::objNotify);
    schema.Required("imgNotiBg", &UiNotify::imgNotiBg);
    schema.Required("txtNotiDisplay", &UiNotify::txtNotiDisplay);
    schema.Required("txtWarning", &UiNotify::txtWarning);
    schema.Required("objWarning", &UiNotify::objWarning);
    schema.Operation("Notify", &UiNotify::Notify);
    schema.Operation("ShowWarning", &UiNotify::ShowWarning);
}

void UiNotify::SetUp() {
    constexpr float kArriveSeconds = 0.5f;
    constexpr float kStaySeconds = 0.75f;
    constexpr float kBackgroundFadeSeconds = 0.75f;
    constexpr float kTextFadeSeconds = 0.5f;
    // Both the first frame and Notify come through here, in either order, and the chain must be
    // built just once.
    if (std::exchange(isStarted, true)) return;

    // The fades below name only their end value of 1, so both must start at 0 for a fade to be
    // seen.
    imgNotiBg->color.a = txtNotiDisplay->color.a = 0;
    // Runs for 2 seconds: 0.5 to arrive, 0.75 to stay and 0.75 for the background to fade, with
    // the text gone 0.25 earlier.
    animSequence = Tweens::Chain(this)
                       .Then(Tweens::MoveY(imgNotiBg->Object(), 0, kArriveSeconds, Space::Local))
                       .With(Tweens::Fade(imgNotiBg, 1, kArriveSeconds))
                       .With(Tweens::Fade(txtNotiDisplay, 1, kArriveSeconds))
                       .ThenWait(kStaySeconds)
                       .Then(Tweens::Fade(imgNotiBg, 0, kBackgroundFadeSeconds).SetEase(Ease::Linear))
                       .With(Tweens::Fade(txtNotiDisplay, 0, kTextFadeSeconds).SetEase(Ease::Linear))
                       .Reusable()
                       .OnComplete(this, [this] { objNotify->SetActive(false); });
    animSequence.Rewind();
}

void UiNotify::Notify(const std::string& txtDisplay) {
    SetUp();
    objNotify->SetActive(false);
    // Back to the start while the object is hidden, so a toast that was cut short doesn't show its
    // old text jumping back.
    animSequence.Rewind();
    txtNotiDisplay->text = txtDisplay;
    objNotify->SetActive(true);
    animSequence.Play();
}

void UiNotify::ShowWarning(const std::string& txtDisplay) {
    constexpr float kWarningSeconds = 3;
    // A second warning replaces the text and starts the 3 seconds again.
    warningTimer = kWarningSeconds;
    txtWarning->text = txtDisplay;
    objWarning->SetActive(true);
}

void UiNotify::OnFrame() {
    if (!objWarning->IsActiveSelf()) return;
    // Held at 0 so that the test below can be exact: with 0.01 left and a frame of 0.02, the
    // result is 0 and not -0.01.
    warningTimer = std::max(warningTimer - Time::GetDelta(), 0.f);
    if (warningTimer == 0) objWarning->SetActive(false);
}

}  // namespace fennick
