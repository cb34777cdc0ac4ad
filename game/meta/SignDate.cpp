/*
 * Converts sign-in dates between text and whole seconds, and counts the days between two of them.
 */
#include "game/meta/SignDate.h"

#include "framework/utils/EnglishDateText.h"

namespace SignDate {

namespace {

constexpr int64_t kDay = 86400;

int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

}  // namespace

std::string Format(int64_t t) {
    // The offset is 0 because the seconds are already on the China clock; adding one would shift
    // the date twice.
    return TZ::EnglishDateText::Write(engine::Clock::FromUnixMs(t * 1000, 0), TZ::EnglishDateText::Form::Short);
}

std::optional<int64_t> Parse(const std::string& text) {
    const auto t = TZ::EnglishDateText::Read(text, TZ::EnglishDateText::Form::Short);
    if (!t) return std::nullopt;
    return engine::Clock::ToUnixMs(*t) / 1000;
}

// With a first date of 09:30, start is 00:30 that day, so 00:20 on the next day still gives 0 and
// 00:30 gives 1. FloorDiv keeps the hour within 0 to 23 for times before 1970 too.
int DaysSince(int64_t first, int64_t now) {
    const int64_t hourOfDay = (first - FloorDiv(first, kDay) * kDay) / 3600;
    const int64_t start = first - hourOfDay * 3600;
    return static_cast<int>((now - start) / kDay);  // truncated toward zero
}

}  // namespace SignDate
