/*
 * Holds the countdown arithmetic and display that timed quests build on. A quest sets duration,
 * calls StartCountdown and then lowers currentTimeLeft itself, as no method here makes the clock
 * run.
 */
#include "game/world/quests/timed_quest.h"

#include "engine/scene/schema.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/screens/hub/ui_controller.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/utilities/helper.h"

namespace fennick {

void TimedQuest::Describe(Schema<TimedQuest>& schema) {
    schema.Extends<SideQuest>();
    schema.Required("missionTxt", &TimedQuest::missionTxt);
    schema.Required("countdownImage", &TimedQuest::countdownImage);
    schema.Field("duration", &TimedQuest::duration);
}

std::string TimedQuest::FormatCountdown(float secondsLeft) {
    // Fractions are cut off and negatives become zero: 90.7 gives 1 and 30, and -0.2 gives 0 and
    // 0.
    const int seconds = std::max(static_cast<int>(secondsLeft), 0);
    return Helper::FormatTime(seconds / 60, seconds % 60);
}

Color TimedQuest::GetCountdownColor(float secondsLeft, float redFrom) {
    constexpr float kFadeSeconds = 3;
    // With redFrom at 30, 30 seconds left is red, 31.5 is halfway and 33 is green.
    return Lerp(kRed, kGreen, (secondsLeft - redFrom) / kFadeSeconds);
}

void TimedQuest::StartCountdown() {
    currentTimeLeft = duration;
    isCountDown = true;
}

// Of 120 seconds, 70 left is refunded to 120, while 60 or less becomes 60.
void TimedQuest::RefundTime() { currentTimeLeft = currentTimeLeft > duration / 2 ? duration : duration / 2; }

void TimedQuest::ShowUrgency() {
    constexpr float kHurrySeconds = 30;
    countdownImage->color = GetCountdownColor(currentTimeLeft, kHurrySeconds);
    // The colour is updated on each call, but isHurry keeps the message from playing again.
    if (currentTimeLeft > kHurrySeconds || isHurry) return;
    isHurry = true;
    const Ref<UiController> screens = GameManager::Instance->uiController;
    screens->Adlib->color = kRed;
    screens->PlayAdlib("Hurry up!!!");
}

}  // namespace fennick
