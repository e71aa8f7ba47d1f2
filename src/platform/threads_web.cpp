#include "platform/threads.h"

namespace fennick::Threads {

bool AreAvailable() { return false; }

void SetAvailable(bool /*available*/) {}

void RunTogether(unsigned /*count*/, const std::function<void()>& work) { work(); }

}  // namespace fennick::Threads
