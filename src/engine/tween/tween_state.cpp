#include "engine/tween/tween_state.h"

namespace fennick {

TweenState::TweenState(const Owner& target, float seconds, Tweens::Starter starter)
    : target(target.lifeline), loopSeconds(std::max(seconds, 0.f)), starter(std::move(starter)) {}

float TweenState::GetTotalSeconds() const {
    return loops == kLoopForever ? kInfinity : delaySeconds + loopSeconds * static_cast<float>(loops);
}

void TweenState::AddStep(float startSeconds, std::shared_ptr<TweenState> tween) {
    if (tween->loops == kLoopForever || tween->bySpeed) throw Error("a step of a chain needs a known length");
    tween->inChain = true;
    lastStepSeconds = startSeconds;
    loopSeconds = std::max(loopSeconds, startSeconds + tween->GetTotalSeconds());
    const auto place = std::ranges::upper_bound(steps, startSeconds, {}, &Step::startSeconds);
    steps.insert(place, {startSeconds, std::move(tween)});
}

void TweenState::Advance(float seconds) {
    seconds *= speed;
    if (!backwards) return Seek(std::max(time, 0.f) + seconds);
    Seek(std::max(std::min(time, GetTotalSeconds()) - seconds, kBeforeStart));
    paused = time <= 0;
}

void TweenState::Begin() {
    begun = true;
    if (starter) {
        const Tweens::Motion motion = starter();
        apply = motion.apply;
        if (bySpeed && loopSeconds > 0) loopSeconds = motion.distance / loopSeconds;
    }
    onStart.Raise();
}

void TweenState::Seek(float newTime) {
    // Thirty frames of a sixtieth of a second must complete half a second.
    constexpr float kRoundingSeconds = 1e-4f;
    const bool forward = newTime >= time;
    if (!IsAlive() || (forward && finished)) return;
    time = newTime;
    // Any call made below may kill this tween or send it elsewhere, and then has the last word.
    const auto overtaken = [this, thisSeek = ++seekCount] { return seekCount != thisSeek || !IsAlive(); };

    if (time < delaySeconds) {
        if (begun && !forward) {
            ShowSteps(kBeforeStart);
            if (apply) apply(0);
        }
        finished = false;
        loopsDone = 0;
        return;
    }
    if (!begun) Begin();
    if (overtaken()) return;

    finished = time + kRoundingSeconds >= GetTotalSeconds();
    const float passes = finished || loopSeconds == 0 ? static_cast<float>(loops) : (time - delaySeconds) / loopSeconds;
    const int loop = std::max(finished ? loops - 1 : FloorToInt(passes), 0);
    const bool looped = loop > std::exchange(loopsDone, loop);
    if (looped) {
        // No frame falls exactly on the end of a loop, yet the steps there must be reached.
        if (loopMode == LoopMode::Restart || loop % 2 == 1) ShowSteps(loopSeconds);
        if (overtaken()) return;
        if (loopMode == LoopMode::Restart || loop % 2 == 0) ShowSteps(kBeforeStart);
    }
    const float progress = passes - static_cast<float>(loop);
    Show(loopMode == LoopMode::Yoyo && loop % 2 == 1 ? 1 - progress : progress);

    if (!forward || overtaken()) return;
    if (!std::exchange(reportingUpdate, true)) {
        onUpdate.Raise();
        reportingUpdate = false;
    }
    if ((looped || finished) && !overtaken()) onLoop.Raise();
    if (!finished || overtaken()) return;
    // It is gone before its calls run, so that they can kill its target's tweens or start new ones.
    killed = !reusable && !inChain;
    onComplete.Raise();
}

void TweenState::Show(float progress) {
    if (!IsAlive()) return;
    const float eased = Evaluate(ease, progress);
    if (apply) apply(eased);
    ShowSteps(eased * loopSeconds);
}

void TweenState::ShowSteps(float seconds) {
    const bool forward = seconds >= std::exchange(stepsTime, seconds);
    // Backwards, the earlier step has the last word on a value that two steps share.
    for (size_t i = 0; i < steps.size() && IsAlive() && stepsTime == seconds; ++i) {
        const Step step = steps[forward ? i : steps.size() - 1 - i];
        const float local = seconds - step.startSeconds;
        if (local < step.tween->GetTotalSeconds() || forward) step.tween->Seek(std::max(local, kBeforeStart));
    }
}

void TweenSystem::OnPhase(Phase phase) {
    if (phase != Phase::Tweens && phase != Phase::LateTweens) return;
    // By index, up to the tweens there were: one may start others, which begin in the next frame.
    for (size_t i = 0, count = tweens.size(); i < count; ++i) {  // NOLINT(modernize-loop-convert)
        TweenState& tween = *tweens[i];
        if (tween.paused || tween.inChain || tween.late != (phase == Phase::LateTweens)) continue;
        const float seconds = tween.timeBase == TimeBase::Game ? Time::GetDelta() : Time::GetRealDelta();
        if (seconds == 0 && tween.GetTotalSeconds() > 0) continue;
        try {
            tween.Advance(seconds);
        } catch (const std::exception& error) {
            tween.killed = true;
            ReportFault(tween.target, error);
        }
    }
    std::erase_if(tweens, [](const auto& tween) { return !tween->IsAlive() || tween->inChain; });
}

}  // namespace fennick
