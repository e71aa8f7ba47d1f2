/*
 * Swings a handle back and forth and turns the place where it stops into one of the values. The
 * swing starts from the left end whenever the bar is enabled, and GetValue can be read while it
 * moves or after it stops.
 */
#include "game/screens/results/force_bar.h"

#include "engine/scene/schema.h"
#include "engine/tween/tweens.h"
#include "engine/ui/element.h"

namespace fennick {

CONTENT_TYPE(ForceBar);

void ForceBar::Describe(Schema<ForceBar>& schema) {
    schema.Required("handle", &ForceBar::handle);
    schema.Required("MaxPosition", &ForceBar::MaxPosition);
    schema.Field("MinPosition", &ForceBar::MinPosition);
    schema.Field("swingSeconds", &ForceBar::swingSeconds);
    schema.Field("values", &ForceBar::values);
    schema.Field("onStopped", &ForceBar::onStopped);
    schema.AfterLoad([](const ForceBar& bar) {
        // GetValue divides by the number of values and by the segment width, so neither may be
        // zero.
        if (bar.values.empty() || bar.MaxPosition <= bar.MinPosition) throw Error("the bar needs values and a length");
    });
}

void ForceBar::OnEnable() {
    const auto place = [this](float x) { handle->SetOffset({x, handle->GetOffset().y}); };
    handleAnimation = Tweens::Number(this, 0, MaxPosition - MinPosition, swingSeconds, place)
                          .SetEase(Ease::InOutSine)
                          .SetLoops(kLoopForever, LoopMode::Yoyo);
}

void ForceBar::StopRunning() {
    // A second stop finds the tween paused and returns, so onStopped is raised once per swing.
    if (!handleAnimation.IsPlaying()) return;
    handleAnimation.Pause();
    onStopped.Raise();
}

int ForceBar::GetValue() const {
    const int count = static_cast<int>(values.size());
    const float segmentWidth = (MaxPosition - MinPosition) / count;
    // With a length of 500 and five values, a segment is 100 wide: 250 gives index 2. The far end,
    // 500, gives 5, which the clamp brings back to 4.
    return values[std::clamp(FloorToInt(handle->GetOffset().x / segmentWidth), 0, count - 1)];
}

}  // namespace fennick
