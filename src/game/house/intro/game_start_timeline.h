#pragma once

#include "engine/scene/component.h"

namespace fennick {

class Button;
class TimelineController;

/// A way into the game: an idle behind the start menu, then a cutscene that ends behind the pet's eyes.
class GameStartTimeline : public Component {
public:
    static void Describe(Schema<GameStartTimeline>& schema);

    virtual void StartIdle();
    virtual void EnterCutscene();
    virtual void FinishCutscene();
    /// Ends the idle.
    void EnterGame();

    Ref<TimelineController> menuIdleTimeline;
    Ref<TimelineController> enterGameTimeline;
    Event<> OnFinishCutscene;
};

/// The way in on the very first run: a longer story, which waits for the player to greet.
class GameIntroTimeline : public GameStartTimeline {
public:
    static void Describe(Schema<GameIntroTimeline>& schema);

    void StartIdle() override;
    void EnterCutscene() override;

private:
    void StartWaitSlap();
    void FinishIntro();
    void StartEnterGameCutscene();

    Ref<TimelineController> introEnterTimeline;
    Ref<TimelineController> introWaitTimeline;
    Ref<TimelineController> introEndTimeline;
    Ref<SceneObject> introElements;
    Ref<SceneObject> waitCanvas;
    Ref<Button> greetBtn;
};

}  // namespace fennick
