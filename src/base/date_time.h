#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace fennick {

/// A span of wall-clock time.
using TimeSpan = std::chrono::duration<double>;

/// A reading of a wall clock, local or UTC, to the millisecond. The default is the start of 1970.
struct DateTime {
    std::chrono::sys_time<std::chrono::milliseconds> time;

    static DateTime FromDate(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    /// Reads what `ToString` writes; nothing for any other text.
    static std::optional<DateTime> Parse(std::string_view text);

    /// The game's one date format: "2026-03-09 17:05:00".
    std::string ToString() const;
    /// Midnight at the start of this day.
    DateTime GetDate() const { return {std::chrono::floor<std::chrono::days>(time)}; }
    std::chrono::year_month_day GetCalendarDay() const { return std::chrono::floor<std::chrono::days>(time); }

    auto operator<=>(const DateTime&) const = default;
    TimeSpan operator-(DateTime earlier) const { return time - earlier.time; }
    DateTime operator+(TimeSpan span) const { return {time + std::chrono::round<std::chrono::milliseconds>(span)}; }
    DateTime operator-(TimeSpan span) const { return *this + -span; }
};

}  // namespace fennick
