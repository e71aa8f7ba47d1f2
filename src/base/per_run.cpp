/*
 * Collects reset calls during a run and makes each once at its end, newest first.
 */
#include "base/per_run.h"

#include <vector>

namespace fennick {
namespace {

std::vector<std::function<void()>> resets;

}  // namespace

void CallAtEndOfRun(std::function<void()> reset) { resets.push_back(std::move(reset)); }

void EndRun() {
    while (!resets.empty()) {
        // Taken off the list before the call, so a reset may add another, which this loop also
        // runs.
        const auto reset = std::move(resets.back());
        resets.pop_back();
        reset();
    }
}

}  // namespace fennick
