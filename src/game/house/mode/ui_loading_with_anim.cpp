/*
 * Closes or opens the cover by scaling its icon over one second. Both directions go through
 * Animate, which numbers the animations so that only the newest one moves the icon or hides the
 * object.
 */
#include "game/house/mode/ui_loading_with_anim.h"

#include "engine/scene/schema.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"

namespace fennick {

CONTENT_TYPE(UiLoadingWithAnim);

void UiLoadingWithAnim::Describe(Schema<UiLoadingWithAnim>& schema) {
    schema.Field("maxScale", &UiLoadingWithAnim::maxScale);
    schema.Required("maskIcon", &UiLoadingWithAnim::maskIcon);
    schema.Operation(
        "Appear", +[](UiLoadingWithAnim& mask) { mask.Appear(); });
}

void UiLoadingWithAnim::Register() {
    // The first cover to register stays the instance, so the second call from OnCreate changes
    // nothing.
    if (!Instance) Instance = this;
}

void UiLoadingWithAnim::Appear(Callback onAnimFinished) {
    SetActive(true);
    Animate(true, std::move(onAnimFinished));
}

void UiLoadingWithAnim::Disappear(Callback onAnimFinished) { Animate(false, std::move(onAnimFinished)); }

void UiLoadingWithAnim::Disappear() {
    SetActive(true);
    Disappear(Callback{});
}

// An animation that has been overtaken runs out for its callback's sake, and leaves the cover alone.
void UiLoadingWithAnim::Animate(bool cover, Callback onAnimFinished) {
    constexpr float kSeconds = 1;
    // If Disappear starts as number 2 while Appear, number 1, still runs, the steps of number 1 no
    // longer match and leave the icon alone.
    const int number = ++animationsStarted;
    const auto show = [this, number](float scale) {
        if (number == animationsStarted) maskIcon->Object().SetLocalScale(Vec3(scale));
    };
    const auto finish = [this, number, cover, onAnimFinished = std::move(onAnimFinished)] {
        // The callback comes before the test, so if it starts a new animation the number has moved
        // on and the cover stays visible.
        onAnimFinished();
        if (!cover && number == animationsStarted) SetActive(false);
    };
    // With a maxScale of 16, closing runs from 16 to 0 and opening from 0 to 16; `maxScale - from`
    // yields the other end.
    const float from = cover ? maxScale : 0;
    show(from);
    Tweens::Number(this, from, maxScale - from, kSeconds, show).SetEase(Ease::OutQuad).Late().OnComplete(this, finish);
}

}  // namespace fennick
