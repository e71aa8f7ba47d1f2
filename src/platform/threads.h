#pragma once

#include <functional>

namespace fennick::Threads {

/// Whether this machine gives the game threads of its own. A web page does not: its memory is not shared, so all of
/// the work that runs on threads on the desktop runs on the main thread there, in the same order and with the same
/// results.
bool AreAvailable();

/// Calls `work` on `count` threads at once, this one among them, and returns once every call has returned. Without
/// threads it is called once, here, so `work` must take its pieces from a shared counter until none is left.
void RunTogether(unsigned count, const std::function<void()>& work);

/// For tests on the desktop: plays a machine without threads, as a web page is, until it is set back.
void SetAvailable(bool available);

}  // namespace fennick::Threads
