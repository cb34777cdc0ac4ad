#pragma once
#include <cstdint>
#include <optional>
#include <string>

// The sign-in calendar's dates: China time (UTC + 8) written as
// "M/d/yyyy h:mm AM", always in this one format whatever the device's
// language. Times are whole seconds since 1970-01-01 on that clock.
namespace SignDate {
constexpr int64_t kChinaOffset = 8 * 3600;

std::string Format(int64_t chinaSeconds);
// None when the text is not such a date.
std::optional<int64_t> Parse(const std::string& text);
// Whole days (truncated toward zero) from the first day's start, which is
// the first date with its hour taken off and its minutes kept.
int DaysSince(int64_t firstChinaSeconds, int64_t nowChinaSeconds);
}  // namespace SignDate
