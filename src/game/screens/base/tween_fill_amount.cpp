/*
 * Runs an image's fill from empty to full over a given time, as a sequence that adds up frame
 * deltas. Disabling the component stops the sequence and leaves the image full.
 */
#include "game/screens/base/tween_fill_amount.h"

#include "engine/scene/schema.h"
#include "engine/ui/image.h"

namespace fennick {

CONTENT_TYPE(TweenFillAmount);

void TweenFillAmount::Describe(Schema<TweenFillAmount>& schema) { schema.Operation("Tween", &TweenFillAmount::Tween); }

void TweenFillAmount::OnFirstFrame() { img = Find<Image>(); }

Sequence TweenFillAmount::Fill(float duration) {
    for (float t = 0; t < duration;) {
        co_await NextFrame();
        t += Time::GetDelta();
        img->fillAmount = t / duration;
    }
    // The last step can overshoot: with a duration of 1, t may end at 1.02. A duration of zero
    // skips the loop and fills at once.
    img->fillAmount = 1;
}

void TweenFillAmount::OnDisable() {
    StopSequences();
    if (img) img->fillAmount = 1;
}

}  // namespace fennick
