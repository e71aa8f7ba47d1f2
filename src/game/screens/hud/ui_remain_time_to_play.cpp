/*
 * Turns a remaining time into clock text and, in the last seconds, reddens the label and punches
 * it with a sound. SetLayout compares the new text with the label's old one to decide when to do
 * so. PunchClock is a free function so that other clocks can share the effect.
 */
#include "game/screens/hud/ui_remain_time_to_play.h"

#include "engine/scene/schema.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text.h"
#include "game/shell/sound/sound_manager.h"
#include "game/shell/utilities/helper.h"

namespace fennick {
namespace {

constexpr float kLastSeconds = 5;

}  // namespace

CONTENT_TYPE(UiRemainTimeToPlay);

void UiRemainTimeToPlay::Describe(Schema<UiRemainTimeToPlay>& schema) {
    schema.Required("txtTime", &UiRemainTimeToPlay::txtTime);
    schema.Operation("ActiveUI", &UiRemainTimeToPlay::ActiveUI);
    schema.Operation("SetLayout", &UiRemainTimeToPlay::SetLayout);
}

void UiRemainTimeToPlay::ActiveUI(bool isActive) {
    SetActive(isActive);
    // Undoes the red that RunFxOverTime leaves behind.
    txtTime->color = kWhite;
}

void UiRemainTimeToPlay::SetLayout(float time) {
    const float timeRemain = std::max(time, 0.f);
    const int seconds = RoundToInt(timeRemain);
    const std::string text = Helper::FormatTime(seconds / 60 % 60, seconds % 60);
    // Must come before the assignment below, since the label still holds the last text. If 5.2
    // showed 5, then 4.9 rounds to the same text and stays quiet, and 4.4 changes it to 4 and
    // fires once.
    if (timeRemain < kLastSeconds && text != txtTime->text) RunFxOverTime();
    txtTime->text = text;
}

void UiRemainTimeToPlay::RunFxOverTime() {
    txtTime->color = {1, 0, 0, 1};
    PunchClock(*txtTime);
}

void PunchClock(const Text& label) {
    Tweens::PunchScale(label.Object(), Vec3(1.2f), 0.2f, 5, 1);
    SoundManager::GetInstance()->PlaySoundOverTime();
}

}  // namespace fennick
