#pragma once

#include <fmt/core.h>
#include <httplib.h>

#include <thread>

#include "base/error.h"
#include "platform/platform.h"

namespace fennick {

/// An address of this machine that no other process uses, so that any port on it is free.
inline std::string LoopbackHost() {
    const int process = getpid();
    return fmt::format("127.{}.{}.{}", 1 + (process >> 16), (process >> 8) & 255, process & 255);
}

/// A web server on this machine. A file that includes this must be named in tests/CMakeLists.txt.
class LoopbackServer : public httplib::Server {
public:
    ~LoopbackServer() override { stop(); }

    /// Add the handlers first. Returns the scheme and host; each process has a host to itself, so any port is free.
    std::string Start(int port) {
        setenv("no_proxy", "*", 1);
        const std::string host = LoopbackHost();
        if (!bind_to_port(host, port)) throw Error("cannot listen on {}:{}", host, port);
        listener = std::jthread([this] { listen_after_bind(); });
        while (!is_running()) std::this_thread::yield();
        return "http://" + host;
    }

private:
    std::jthread listener;
};

/// Takes in answers from other threads until the condition holds, for some seconds of the machine's time at most.
inline bool PollUntil(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!condition() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Platform::Current().Poll();
    }
    return condition();
}

}  // namespace fennick
