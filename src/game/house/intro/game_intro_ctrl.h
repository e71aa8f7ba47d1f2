#pragma once

#include "engine/scene/component.h"

namespace fennick {

class GameStartTimeline;

/// Runs one of the three intros, and joins it to the start menu.
class GameIntroCtrl : public Component {
public:
    static constexpr int kFirstRunIntro = 0;
    static constexpr int kKidRoomIntro = 1;
    static constexpr int kLivingRoomIntro = 2;

    static void Describe(Schema<GameIntroCtrl>& schema);

    void Initialize();
    void StartNormalIntro(int index);
    void Play();

    Ref<GameStartTimeline> introStartTimeline;
    Ref<GameStartTimeline> startTimelineKidRoom;
    Ref<GameStartTimeline> startTimelineLivingRoom;
    Ref<GameStartTimeline> currentGameStartTimeline;
};

}  // namespace fennick
