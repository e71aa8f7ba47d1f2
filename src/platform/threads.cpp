#include "platform/threads.h"

#include <thread>
#include <vector>

namespace fennick::Threads {
namespace {

bool available = true;

}  // namespace

bool AreAvailable() { return available; }

void SetAvailable(bool given) { available = given; }

void RunTogether(unsigned count, const std::function<void()>& work) {
    std::vector<std::jthread> helpers;
    for (unsigned i = 1; available && i < count; ++i) helpers.emplace_back(work);
    work();
}

}  // namespace fennick::Threads
