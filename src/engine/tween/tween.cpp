/*
 * Carries out calls on a tween handle by changing the shared `TweenState` behind it. The setters
 * only store values, which the state reads when it begins or advances, while rewinding and
 * completing seek at once. The handle holds a weak reference, so each change goes through `Apply`,
 * which skips a tween that is gone.
 */
#include "engine/tween/tween.h"

#include "engine/tween/tween_state.h"

namespace fennick {

template <class Change>
Tween Tween::Apply(Change change) const {
    // The locked pointer keeps the state in existence while `change` runs. `change` runs before
    // `Apply` returns, so callers may capture their parameters by reference.
    if (const auto live = state.lock(); live && live->IsAlive()) change(*live);
    return *this;
}

Tween Tween::SetEase(Ease ease) const {
    return Apply([=](TweenState& tween) { tween.ease = ease; });
}

Tween Tween::SetDelay(float seconds) const {
    return Apply([=](TweenState& tween) { tween.delaySeconds = std::max(seconds, 0.f); });
}

// Only `Advance` reads the speed. A chain seeks its steps directly, so a step's own speed has no
// effect there.
Tween Tween::SetSpeed(float speed) const {
    return Apply([=](TweenState& tween) { tween.speed = std::max(speed, 0.f); });
}

Tween Tween::SetLoops(int count, LoopMode mode) const {
    return Apply([=](TweenState& tween) {
        // A count of 0 becomes 1, and any negative count means endless.
        tween.loops = count < 0 ? kLoopForever : std::max(count, 1);
        tween.loopMode = mode;
    });
}

// The flag is read once, in `Begin`, which divides the distance by the given number: 6 units at 3
// a second take 2 seconds.
Tween Tween::BySpeed() const {
    return Apply([](TweenState& tween) { tween.bySpeed = true; });
}

Tween Tween::InRealTime() const {
    return Apply([](TweenState& tween) { tween.timeBase = TimeBase::Real; });
}

Tween Tween::Late() const {
    return Apply([](TweenState& tween) { tween.late = true; });
}

Tween Tween::Reusable() const {
    return Apply([](TweenState& tween) { tween.reusable = true; });
}

Tween Tween::OnStart(const Owner& owner, Call call) const {
    return Apply([&](TweenState& tween) { tween.onStart.Add(owner, std::move(call)); });
}

Tween Tween::OnUpdate(const Owner& owner, Call call) const {
    return Apply([&](TweenState& tween) { tween.onUpdate.Add(owner, std::move(call)); });
}

Tween Tween::OnLoop(const Owner& owner, Call call) const {
    return Apply([&](TweenState& tween) { tween.onLoop.Add(owner, std::move(call)); });
}

Tween Tween::OnComplete(const Owner& owner, Call call) const {
    return Apply([&](TweenState& tween) { tween.onComplete.Add(owner, std::move(call)); });
}

// The chain measures the inserted tween's delay and loops here, so set them beforehand. `AddStep`
// throws if the tween is endless or goes by speed.
Tween Tween::At(float seconds, const Tween& inserted) const {
    return Apply([&](TweenState& chain) {
        if (inserted.IsAlive()) chain.AddStep(seconds, inserted.state.lock());
    });
}

// Starts at the chain's present end. After steps of 1 and 2 seconds that both start at 0, the next
// one starts at 2.
Tween Tween::Then(const Tween& next) const {
    return Apply([&](TweenState& chain) { At(chain.loopSeconds, next); });
}

Tween Tween::With(const Tween& joined) const {
    return Apply([&](TweenState& chain) { At(chain.lastStepSeconds, joined); });
}

// The wait is a step without motion, there only to lengthen the chain.
Tween Tween::ThenWait(float seconds) const {
    return Apply([&](TweenState& chain) { Then(Tweens::Start(chain.target.Get(), seconds, nullptr)); });
}

Tween Tween::ThenCall(Call call) const {
    return Apply([&](TweenState& chain) { Then(Tweens::DelayedCall(chain.target.Get(), 0, std::move(call))); });
}

bool Tween::IsAlive() const {
    const auto live = state.lock();
    return live && live->IsAlive();
}

bool Tween::IsPlaying() const {
    const auto live = state.lock();
    // `IsAlive` comes first because `live` may be null. A finished tween still counts as playing
    // when it runs backwards.
    return IsAlive() && !live->paused && (live->backwards || !live->finished);
}

Tween Tween::Pause() const {
    return Apply([](TweenState& tween) { tween.paused = true; });
}

Tween Tween::Play() const {
    return Apply([](TweenState& tween) { tween.paused = tween.backwards = false; });
}

Tween Tween::PlayBackwards() const {
    // `Play` clears `backwards`, so the flag has to be set after it.
    return Play().Apply([](TweenState& tween) { tween.backwards = true; });
}

void Tween::Rewind() const {
    Pause().Apply([](TweenState& tween) { tween.Rewind(); });
}

void Tween::Restart() const {
    // `Rewind` leaves the tween paused, hence the `Play` after it. The start values are kept and
    // the start calls don't run again, since the state begins only once.
    Rewind();
    Play();
}

void Tween::Complete() const {
    Apply([](TweenState& tween) {
        if (tween.loops != kLoopForever) tween.Seek(kInfinity);
    });
}

void Tween::Kill(bool complete) const {
    // Completion has to come first, since a killed tween ignores `Seek`. The kill only sets a
    // flag; `TweenSystem` removes the tween at the end of a pass.
    if (complete) Complete();
    Apply([](TweenState& tween) { tween.killed = true; });
}

}  // namespace fennick
