/*
 * Counts down in whole numbers from timeCountdown, one step for a little over each second, and
 * then deactivates itself. Setup must run first to reset the counter and show the object.
 */
#include "game/screens/hud/ui_time_countdown.h"

#include "engine/scene/schema.h"
#include "engine/ui/text.h"

namespace fennick {

CONTENT_TYPE(UiTimeCountdown);

void UiTimeCountdown::Describe(Schema<UiTimeCountdown>& schema) {
    schema.Required("txtTime", &UiTimeCountdown::txtTime);
    schema.Required("txtTitle", &UiTimeCountdown::txtTitle);
    schema.Field("timeCountdown", &UiTimeCountdown::timeCountdown);
    schema.Operation("Setup", &UiTimeCountdown::Setup);
}

void UiTimeCountdown::Setup() {
    time = 0;
    indexTime = timeCountdown;
    txtTime->text = std::to_string(indexTime);
    txtTitle->text = "STARTING IN";
    SetActive(true);
}

void UiTimeCountdown::OnFrame() {
    time += Time::GetDelta();
    if (time <= 1) return;
    // The excess over a second is dropped, so a long frame still takes only one step.
    time = 0;
    indexTime = std::max(indexTime - 1, 0);
    txtTime->text = std::to_string(indexTime);
    if (indexTime == 0) SetActive(false);
}

}  // namespace fennick
