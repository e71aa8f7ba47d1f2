#pragma once

#include <chrono>

#include "base/date_time.h"

namespace fennick {

/// Real time, frame pacing and the wall clocks. A fixed clock, for tests, never looks at the machine's.
class Clock {
public:
    static constexpr double kFixedFrameSeconds = 1.0 / 60;

    explicit Clock(bool fixed);

    /// Waits until the next frame is due, and starts it.
    void Tick();

    /// The real seconds between the last frame's start and this one's, however many.
    float GetDelta() const { return static_cast<float>(delta); }
    /// The real seconds from the start of the run to the start of this frame.
    double GetSeconds() const { return seconds; }
    bool IsFixed() const { return fixed; }

    DateTime GetUtcNow() const;
    DateTime GetLocalNow() const;
    /// Moves the wall clocks, which go on from there.
    void SetUtcNow(DateTime now) { wallShift += now - GetUtcNow(); }
    /// Puts the local clock this far ahead of UTC, in place of the machine's time zone. A fixed clock starts at 0.
    void SetTimeZone(TimeSpan aheadOfUtc) { timeZone = aheadOfUtc; }

    /// Frames a second; 0 for as many as possible. A fixed clock ignores it.
    int targetFrameRate = 60;

private:
    using Steady = std::chrono::steady_clock;

    void WaitForFrame();

    bool fixed;
    double delta = 0;
    double seconds = 0;
    Steady::time_point start = Steady::now();
    Steady::time_point frameDue = start;
    TimeSpan wallShift{};
    std::optional<TimeSpan> timeZone;
};

}  // namespace fennick
