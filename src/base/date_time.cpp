/*
 * Converts between calendar fields, text and a point in time. Parsing builds a time from whatever
 * fields it finds and then compares its text form with the input.
 */
#include "base/date_time.h"

#include <fmt/core.h>

#include "base/text.h"

namespace fennick {

DateTime DateTime::FromDate(int year, int month, int day, int hour, int minute, int second) {
    using namespace std::chrono;
    // A day past the end of its month carries over: 30 February 2026 becomes 2 March.
    return {sys_days(std::chrono::year(year) / month / day) + hours(hour) + minutes(minute) + seconds(second)};
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    if (text.size() != std::string_view("yyyy-mm-dd hh:mm:ss").size()) return std::nullopt;
    // An unreadable field counts as 0 here, and the comparison below then rejects the text.
    const auto field = [text](size_t start, size_t digits) { return ParseInt(text.substr(start, digits)).value_or(0); };
    const DateTime read = FromDate(field(0, 4), field(5, 2), field(8, 2), field(11, 2), field(14, 2), field(17, 2));
    // Only a real date in the right form is written back the same.
    return read.ToString() == text ? std::optional(read) : std::nullopt;
}

std::string DateTime::ToString() const {
    const std::chrono::year_month_day date = GetCalendarDay();
    // The time since midnight is never negative, even before 1970, because GetDate rounds down.
    const std::chrono::hh_mm_ss clock(time - GetDate().time);
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), clock.hours().count(),
                       clock.minutes().count(), clock.seconds().count());
}

}  // namespace fennick
