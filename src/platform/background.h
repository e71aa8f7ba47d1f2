#pragma once

#include <functional>

#include "base/ref.h"
#include "platform/completions.h"
#include "platform/platform.h"

namespace fennick::Background {

/// Hands `work` to a thread of its own, which does one piece at a time in the order given. Work waiting when the run
/// ends is dropped; the piece under way is finished first. Without threads (a web page) each piece is done at once.
void Queue(std::function<void()> work);

/// Does `work` off the main thread and answers with its result on a later frame if the owner still lives. The work
/// must not throw, and must use nothing that the main thread may change meanwhile.
template <class Result>
void Run(const Owner& owner, std::function<Result()> work, std::function<void(Result)> done) {
    auto answer = Platform::Current().GetCompletions().Expect<Result>(owner, std::move(done));
    Queue([work = std::move(work), answer = std::move(answer)] { answer(work()); });
}

}  // namespace fennick::Background
