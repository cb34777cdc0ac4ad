/*
 * Converts dates to and from fixed month/day/year text with a 12-hour clock. Write prints the
 * fields as given; Read parses them, checks the ranges, restores the 24-hour value and then checks
 * the date against the calendar.
 */
#include "framework/utils/EnglishDateText.h"

#include <cstdio>

namespace TZ::EnglishDateText {

std::string Write(const engine::DateTime& t, Form form) {
    // Hour 0 becomes 12 AM, 12 becomes 12 PM and 15 becomes 3 PM.
    const int h12 = t.hour % 12 == 0 ? 12 : t.hour % 12;
    const char* half = t.hour < 12 ? "AM" : "PM";
    char text[64];
    if (form == Form::Short)
        std::snprintf(text, sizeof text, "%d/%d/%d %d:%02d %s", t.month, t.day, t.year, h12, t.minute, half);
    else
        std::snprintf(text, sizeof text, "%d/%d/%d %d:%02d:%02d %s", t.month, t.day, t.year, h12, t.minute, t.second,
                      half);
    return text;
}

std::optional<engine::DateTime> Read(const std::string& text, Form form) {
    engine::DateTime t;
    int h = 0, used = 0;
    char half[3] = {};
    const bool read = form == Form::Short
                          ? std::sscanf(text.c_str(), "%d/%d/%d %d:%d %2[AP]M%n", &t.month, &t.day, &t.year, &h,
                                        &t.minute, half, &used) == 6
                          : std::sscanf(text.c_str(), "%d/%d/%d %d:%d:%d %2[AP]M%n", &t.month, &t.day, &t.year, &h,
                                        &t.minute, &t.second, half, &used) == 7;
    // sscanf does not count %n in its result, and sets `used` only after the closing M has
    // matched. A missing M leaves it 0 and trailing text leaves it short of the size, so both are
    // refused.
    if (!read || used != static_cast<int>(text.size())) return std::nullopt;
    if (t.month < 1 || t.month > 12 || t.day < 1 || t.day > 31 || t.year < 1 || h < 1 || h > 12 || t.minute < 0 ||
        t.minute > 59 || t.second < 0 || t.second > 59)
        return std::nullopt;
    // The remainder turns 12 into 0 first: 12 AM gives 0, 12 PM gives 12 and 3 PM gives 15.
    t.hour = h % 12 + (half[0] == 'P' ? 12 : 0);
    // A round trip through the calendar drops dates such as 31 February and
    // fills in the day of the week.
    const engine::DateTime real = engine::Clock::FromUnixMs(engine::Clock::ToUnixMs(t), 0);
    if (real.month != t.month || real.day != t.day) return std::nullopt;
    return real;
}

}  // namespace TZ::EnglishDateText
