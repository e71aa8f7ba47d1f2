#pragma once

#include <memory>
#include <vector>

#include "base/event.h"
#include "engine/scene/system.h"
#include "engine/scene/time.h"
#include "engine/tween/tweens.h"

namespace fennick {

/// One tween, or one chain of them: its clock, its loops and its calls.
class TweenState {
public:
    /// A place in a chain.
    struct Step {
        float startSeconds;
        std::shared_ptr<TweenState> tween;
    };

    TweenState(const Owner& target, float seconds, Tweens::Starter starter);

    bool IsAlive() const { return !killed && target.IsAlive(); }
    /// With the delay and every loop.
    float GetTotalSeconds() const;
    void Advance(float seconds);
    /// Shows the tween as it is at this time. Calls run only on the way forward.
    void Seek(float newTime);
    void Rewind() { Seek(kBeforeStart); }
    void AddStep(float startSeconds, std::shared_ptr<TweenState> tween);

    Lifeline target;
    float loopSeconds;
    float delaySeconds = 0;
    int loops = 1;
    LoopMode loopMode = LoopMode::Restart;
    Ease ease = Ease::OutQuad;
    TimeBase timeBase = TimeBase::Game;
    /// How many seconds of the tween pass in one second of its clock.
    float speed = 1;
    bool bySpeed = false;
    bool late = false;
    bool reusable = false;
    bool inChain = false;
    bool paused = false;
    bool backwards = false;
    bool finished = false;
    bool killed = false;
    std::vector<Step> steps;
    float lastStepSeconds = 0;
    Event<> onStart, onUpdate, onLoop, onComplete;

private:
    static constexpr float kBeforeStart = -1;

    void Begin();
    /// `progress` runs from 0 to 1 over one loop.
    void Show(float progress);
    void ShowSteps(float seconds);

    Tweens::Starter starter;
    std::function<void(float)> apply;
    bool begun = false;
    float time = kBeforeStart;
    float stepsTime = kBeforeStart;
    int loopsDone = 0;
    unsigned seekCount = 0;
    bool reportingUpdate = false;
};

/// Advances the tweens, in the order in which they were made.
class TweenSystem : public System {
public:
    void OnPhase(Phase phase) override;

    std::vector<std::shared_ptr<TweenState>> tweens;
};

}  // namespace fennick
