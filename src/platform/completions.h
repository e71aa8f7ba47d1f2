#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "base/ref.h"

namespace fennick {

/// Callbacks that wait for a later frame. They run on the main thread in the order posted, an error ends only its own
/// callback, and one whose owner has ended is dropped.
class Completions {
public:
    Completions();

    /// Runs the callback at the start of the next frame. Main thread only.
    void Post(const Owner& owner, std::function<void()> callback);

    /// For work on another thread. Called on the main thread, it returns a function that any thread may call once,
    /// even after the run has ended, to post the result. The callback and its `Ref`s never leave the main thread.
    template <class Result>
    std::function<void(Result)> Expect(const Owner& owner, std::function<void(Result)> callback) {
        return ExpectAny(owner, [callback = std::move(callback)](std::any result) {
            callback(std::any_cast<Result>(std::move(result)));
        });
    }

    /// Runs what was posted before this call.
    void RunDue();

private:
    using Call = std::function<void(std::any)>;
    struct Inbox;
    struct Waiting {
        Lifeline owner;
        Call callback;
    };

    Call ExpectAny(const Owner& owner, Call callback);

    std::shared_ptr<Inbox> inbox;
    std::map<std::uint64_t, Waiting> waiting;
    std::uint64_t nextTicket = 0;
};

}  // namespace fennick
