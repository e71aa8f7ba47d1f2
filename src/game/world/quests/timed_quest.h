#pragma once

#include <string>

#include "base/color.h"
#include "game/world/quests/side_quest.h"

namespace fennick {

class Image;
class Text;

/// Base of the quests that run against a clock.
class TimedQuest : public SideQuest {
public:
    static void Describe(Schema<TimedQuest>& schema);

    /// "01:15" for 75.9 seconds.
    static std::string FormatCountdown(float secondsLeft);
    /// Green, fading to red over the last seconds before `redFrom`.
    static Color GetCountdownColor(float secondsLeft, float redFrom);

    float duration = 0;
    float currentTimeLeft = 0;
    bool isCountDown = false;

protected:
    static constexpr Color kGreen{0, 1, 0, 1};
    static constexpr Color kRed{1, 0, 0, 1};

    void StartCountdown();
    /// A revived player gets all of the time back, or half of it if more than half was gone.
    void RefundTime();
    /// Colours the dial for the last half minute, and calls on the player to hurry, once.
    void ShowUrgency();

    Ref<Text> missionTxt;
    Ref<Image> countdownImage;

private:
    bool isHurry = false;
};

}  // namespace fennick
