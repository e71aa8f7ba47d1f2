#include "platform/threads.h"

#include <thread>
#include <vector>

namespace fennick::Threads {

bool AreAvailable() { return true; }

void RunTogether(unsigned count, const std::function<void()>& work) {
    std::vector<std::jthread> helpers;
    for (unsigned i = 1; i < count; ++i) helpers.emplace_back(work);
    work();
}

}  // namespace fennick::Threads
