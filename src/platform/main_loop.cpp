#include "platform/main_loop.h"

namespace fennick::MainLoop {

void Run(std::function<bool()> frame) {
    while (frame()) {
    }
}

}  // namespace fennick::MainLoop
