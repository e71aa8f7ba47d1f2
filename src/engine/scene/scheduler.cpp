/*
 * Keeps waiting work in a list and polls it at each moment of the frame. A delayed call checks its
 * deadline; a sequence resumes its innermost coroutine, which runs until its next `co_await`
 * reports the new wait back through `Suspend`. Stopping only marks a job, and the end of `Run`
 * drops it.
 */
#include "engine/scene/scheduler.h"

#include <optional>

#include "engine/scene/component.h"
#include "engine/scene/frame_clock.h"
#include "engine/scene/world.h"

namespace fennick {
namespace {

/// A time to come on one of the clocks, never in the frame in which it was set.
class Deadline {
public:
    Deadline(float seconds, TimeBase base) : base(base), time(Now() + seconds), frame(Time::GetFrame()) {}

    bool HasPassed() const {
        // Sixty frames of a sixtieth of a second must add up to one second.
        constexpr double kRoundingSeconds = 1e-6;
        return Time::GetFrame() > frame && Now() + kRoundingSeconds >= time;
    }
    // Counts from the time that was due, so late frames add no drift. After a long gap the missed
    // calls are dropped: due at 1.0 with an interval of 0.5, but called at 3.0, it is next due at
    // 3.0, not 1.5.
    void Postpone(float seconds) { time = std::max(time + seconds, Now()); }

private:
    double Now() const {
        return base == TimeBase::Game ? FrameClock::Current().gameTime : FrameClock::Current().realTime;
    }

    TimeBase base;
    double time;
    int frame;
};

class DelayedCall : public Job {
public:
    DelayedCall(const Owner& owner, Deadline deadline, std::optional<float> intervalSeconds, std::function<void()> call)
        : Job(owner), deadline(deadline), intervalSeconds(intervalSeconds), call(std::move(call)) {}

    void Poll(Moment moment) override {
        if (moment != Moment::Frame || !deadline.HasPassed()) return;
        // Set before the call, so that a `Stop` from inside a repeating call is not overwritten.
        stopped = !intervalSeconds;
        if (intervalSeconds) deadline.Postpone(*intervalSeconds);
        Guarded(owner, call);
    }

private:
    Deadline deadline;
    std::optional<float> intervalSeconds;
    std::function<void()> call;
};

}  // namespace

/// A started sequence, with the innermost coroutine that waits and what it waits for.
class SequenceJob : public Job {
public:
    SequenceJob(Component& component, Sequence started)
        : Job(component),
          object(component.Object()),
          timesHidden(object.GetTimesHidden()),
          sequence(std::move(started)),
          waiting(sequence.coroutine) {
        sequence.coroutine.promise().job = this;
    }

    // The owner is tested first, so `object` is not read once the owner is gone. Hiding the object
    // raises the count for good, so showing it again does not revive the sequence.
    bool IsRunning() const override { return Job::IsRunning() && object.GetTimesHidden() == timesHidden; }

    void Poll(Moment moment) override {
        Step([&] { return IsWaitOver(moment); });
    }

    /// Goes on to the next wait, if `mayGoOn` says so.
    template <class Test>
    void Step(Test mayGoOn) {
        bool survived = false;
        Guarded(owner, [&] {
            if (mayGoOn()) waiting.resume();
            // Rethrows what escaped the outermost coroutine, so that `survived` stays false and
            // the job ends. An error in an inner sequence reaches its caller first, which may
            // catch it.
            sequence.await_resume();
            survived = true;
        });
        if (!survived || sequence.coroutine.done()) stopped = true;
    }

    void Suspend(Sequence::Coroutine coroutine, const Wait& newWait) {
        waiting = coroutine;
        wait = newWait;
        deadline = Deadline(wait.seconds, wait.base);
    }

private:
    bool IsWaitOver(Moment moment) const {
        // This wait ignores the deadline, so it can end in the frame in which it began; the others
        // need a later frame.
        if (wait.kind == Wait::Kind::EndOfFrame) return moment == Moment::EndOfFrame;
        return moment == Moment::Frame && deadline.HasPassed() && (!wait.condition || wait.condition());
    }

    const SceneObject& object;
    int timesHidden;
    Sequence sequence;
    Sequence::Coroutine waiting;
    Wait wait;
    Deadline deadline{0, TimeBase::Game};
};

void Sequence::promise_type::Pause::await_suspend(Coroutine waiting) const {
    waiting.promise().job->Suspend(waiting, wait);
}

// The inner sequence starts at once, without waiting for a frame. It shares the job, so its own
// pauses make it the coroutine to resume, and when it finishes, its caller goes on within the same
// step.
std::coroutine_handle<> Sequence::await_suspend(Coroutine caller) const {
    coroutine.promise().job = caller.promise().job;
    coroutine.promise().caller = caller;
    return coroutine;
}

void Sequence::await_resume() const {
    if (coroutine.promise().error) std::rethrow_exception(coroutine.promise().error);
}

bool JobHandle::IsRunning() const {
    const auto live = job.lock();
    return live && live->IsRunning();
}

void JobHandle::Stop() const {
    if (const auto live = job.lock()) live->stopped = true;
}

JobHandle Scheduler::Add(std::shared_ptr<Job> job) { return JobHandle(jobs.emplace_back(std::move(job))); }

JobHandle Scheduler::Start(Component& owner, Sequence sequence) {
    const auto job = std::make_shared<SequenceJob>(owner, std::move(sequence));
    // Added before its first step, so any job which that step starts comes after it in the list.
    JobHandle handle = Add(job);
    job->Step([] { return true; });
    return handle;
}

void Scheduler::StopSequencesOf(const Component& owner) {
    for (const auto& job : jobs) {
        // Delayed calls of the same owner go on. Marking leaves the list intact, so this may be
        // called from a job during `Run`.
        if (job->owner.Get() == &owner && dynamic_cast<SequenceJob*>(job.get())) job->stopped = true;
    }
}

void Scheduler::Run(Moment moment) {
    // By index, up to the jobs there were: a job may add others, which wait for the next moment.
    for (size_t i = 0, count = jobs.size(); i < count; ++i) {  // NOLINT(modernize-loop-convert)
        if (Job& job = *jobs[i]; job.IsRunning()) job.Poll(moment);
    }
    // Erasing waits until the loop is over, because it shifts the indices. Dropping a sequence's
    // last reference destroys its coroutine and the locals in it.
    std::erase_if(jobs, [](const auto& job) { return !job->IsRunning(); });
}

JobHandle CallAfter(const Owner& owner, float seconds, std::function<void()> call, TimeBase base) {
    return World::Current().scheduler.Add(
        std::make_shared<DelayedCall>(owner, Deadline(seconds, base), std::nullopt, std::move(call)));
}

JobHandle CallEvery(const Owner& owner, float firstSeconds, float intervalSeconds, std::function<void()> call,
                    TimeBase base) {
    return World::Current().scheduler.Add(
        std::make_shared<DelayedCall>(owner, Deadline(firstSeconds, base), intervalSeconds, std::move(call)));
}

}  // namespace fennick
