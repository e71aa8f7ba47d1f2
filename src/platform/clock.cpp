#include "platform/clock.h"

#include <ctime>
#include <thread>

namespace fennick {
namespace {

TimeSpan GetMachineTimeZone(DateTime utc) {
    const std::time_t time = std::chrono::system_clock::to_time_t(utc.time);
    std::tm local{};
    localtime_r(&time, &local);
    return std::chrono::seconds(local.tm_gmtoff);
}

}  // namespace

Clock::Clock(bool fixed) : fixed(fixed) {
    if (!fixed) return;
    SetUtcNow(DateTime::FromDate(2026, 3, 9, 12));
    SetTimeZone({});
}

void Clock::Tick() {
    if (fixed) {
        delta = kFixedFrameSeconds;
    } else {
        WaitForFrame();
        delta = TimeSpan(Steady::now() - start).count() - seconds;
    }
    seconds += delta;
}

void Clock::WaitForFrame() {
#ifdef __EMSCRIPTEN__
    // A page's main thread must never block: the browser's own loop has held the frame back already
    // (platform/main_loop_web.cpp).
    return;
#endif
    if (targetFrameRate <= 0) return;
    // Counting from the last due time keeps oversleeping from adding up; a late frame is not made up for.
    frameDue = std::max(frameDue + Steady::duration(std::chrono::seconds(1)) / targetFrameRate, Steady::now());
    std::this_thread::sleep_until(frameDue);
}

DateTime Clock::GetUtcNow() const {
    if (fixed) return DateTime() + (wallShift + TimeSpan(seconds));
    return DateTime{std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now())} + wallShift;
}

DateTime Clock::GetLocalNow() const {
    const DateTime utc = GetUtcNow();
    return utc + (timeZone ? *timeZone : GetMachineTimeZone(utc));
}

}  // namespace fennick
