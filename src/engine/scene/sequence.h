#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/scene/time.h"

namespace fennick {

class Job;

/// Controls a running sequence or a delayed call. Dropping the handle does not stop it.
class JobHandle {
public:
    JobHandle() = default;
    explicit JobHandle(std::weak_ptr<Job> job) : job(std::move(job)) {}

    bool IsRunning() const;
    /// Harmless when nothing runs. A sequence that stops itself goes on to its next wait.
    void Stop() const;

private:
    std::weak_ptr<Job> job;
};

/// What a sequence waits for. The functions below make one.
struct Wait {
    enum class Kind { Duration, EndOfFrame, Condition };

    Kind kind = Kind::Duration;
    float seconds = 0;
    TimeBase base = TimeBase::Game;
    std::function<bool()> condition;
};

/// A timed sequence: a coroutine that `Component::Run` starts. It can `co_await` a wait or another sequence.
/// It outlives its caller's frame, so it takes its arguments by value and is never a capturing lambda.
/// GCC 12 destroys twice what a lambda or a braced struct holds when it is written inside a `co_await`: give such an
/// argument a name on the line before.
class [[nodiscard]] Sequence {
public:
    class promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    Sequence(Sequence&& other) noexcept : coroutine(std::exchange(other.coroutine, nullptr)) {}
    ~Sequence() {
        if (coroutine) coroutine.destroy();
    }

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(Coroutine caller) const;
    void await_resume() const;

private:
    friend class SequenceJob;
    explicit Sequence(Coroutine coroutine) : coroutine(coroutine) {}

    Coroutine coroutine;
};

class SequenceJob;

class Sequence::promise_type {
public:
    struct Pause {
        const Wait& wait;
        bool await_ready() const { return wait.condition && wait.condition(); }
        void await_suspend(Coroutine waiting) const;
        void await_resume() const {}
    };
    struct ReturnToCaller {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Coroutine done) const noexcept { return done.promise().caller; }
        void await_resume() const noexcept {}
    };

    Sequence get_return_object() { return Sequence(Coroutine::from_promise(*this)); }
    std::suspend_always initial_suspend() const { return {}; }
    ReturnToCaller final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { error = std::current_exception(); }
    Pause await_transform(const Wait& wait) const { return {wait}; }
    Sequence await_transform(Sequence&& inner) const { return std::move(inner); }

    SequenceJob* job = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr error;
};

/// Ends in the first later frame by which this much game time has passed.
inline Wait Seconds(float seconds) { return {.seconds = seconds}; }
inline Wait RealSeconds(float seconds) { return {.seconds = seconds, .base = TimeBase::Real}; }
inline Wait NextFrame() { return {}; }
inline Wait EndOfFrame() { return {.kind = Wait::Kind::EndOfFrame}; }

/// Tests the condition at once, and then once a frame.
template <class Condition>
Wait Until(Condition condition) {
    // GCC 12 destroys a lambda's captures twice when it is written inside a co_await.
    static_assert(std::is_trivially_destructible_v<Condition>, "capture by reference: the sequence keeps its locals");
    return {.kind = Wait::Kind::Condition, .condition = condition};
}

}  // namespace fennick
