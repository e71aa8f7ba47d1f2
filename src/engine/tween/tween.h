#pragma once

#include <functional>
#include <memory>

#include "base/ref.h"
#include "engine/tween/ease.h"

namespace fennick {

class TweenState;

/// `Yoyo` plays every second loop backwards.
NAMED_ENUM(LoopMode, Restart, Yoyo);

inline constexpr int kLoopForever = -1;

/// A handle on a tween, which `Tweens` makes. The tween plays by itself, also on hidden objects, takes its start value
/// when it begins, and is gone once it completes or its target is destroyed. Calls on a tween that is gone do nothing.
class Tween {
public:
    using Call = std::function<void()>;

    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : state(std::move(state)) {}

    /// The default is `OutQuad`; for a chain, `Linear`.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, LoopMode mode = LoopMode::Restart) const;
    /// Plays faster above 1 and slower below, either way.
    Tween SetSpeed(float speed) const;
    /// The duration given is units (or degrees) a second.
    Tween BySpeed() const;
    Tween InRealTime() const;
    /// Advances after the after-frame hooks.
    Tween Late() const;
    /// Stays after it completes, so that it can be rewound or restarted.
    Tween Reusable() const;

    // Each call ends with its own owner, who need not be the target.
    Tween OnStart(const Owner& owner, Call call) const;
    Tween OnUpdate(const Owner& owner, Call call) const;
    Tween OnLoop(const Owner& owner, Call call) const;
    Tween OnComplete(const Owner& owner, Call call) const;

    // These build a chain (`Tweens::Chain`), which takes over the tweens that it is given.
    Tween Then(const Tween& next) const;
    /// Starts together with the step before it.
    Tween With(const Tween& joined) const;
    Tween At(float seconds, const Tween& inserted) const;
    Tween ThenWait(float seconds) const;
    /// The call belongs to the chain's owner.
    Tween ThenCall(Call call) const;

    bool IsAlive() const;
    bool IsPlaying() const;
    Tween Pause() const;
    Tween Play() const;
    /// Runs back to the start, without calls, and pauses there.
    Tween PlayBackwards() const;
    /// Back to the start values, paused.
    void Rewind() const;
    void Restart() const;
    /// Jumps to the end values and runs the completion calls. An endless tween ignores it.
    void Complete() const;
    void Kill(bool complete = false) const;

private:
    template <class Change>
    Tween Apply(Change change) const;

    std::weak_ptr<TweenState> state;
};

}  // namespace fennick
