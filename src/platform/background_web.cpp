#include "platform/background.h"

#include "base/log.h"

namespace fennick::Background {

// A page has no thread to hand it to, so each piece is done at once, on the main thread, in the order given. Its
// answer still comes through the completions on a later frame, as on the desktop.
void Queue(std::function<void()> work) {
    try {
        work();
    } catch (const std::exception& error) {
        Log::Error("Background work failed: {}", error.what());
    }
}

}  // namespace fennick::Background
