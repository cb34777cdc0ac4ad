/*
 * Converts between Unix milliseconds and calendar fields, and reads the system's time and offset.
 * Both directions count years from March, so the leap day falls at a year's end, and split days
 * into 400-year eras of 146097 days. The constant 719468 shifts day 0 to 1970-01-01.
 */
#include "platform/engine/Clock.h"

#include <chrono>

namespace engine {
namespace {

// Days from civil date (proleptic Gregorian), after H. Hinnant.
int64_t DaysFromCivil(int y, unsigned m, unsigned d) {
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // For 1970-01-01 the year becomes 1969: era 4, yoe 369, doy 306, doe 135080, and 4 * 146097 +
    // 135080 - 719468 = 0.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

}  // namespace

DateTime Clock::FromUnixMs(int64_t ms, int offsetSeconds) {
    int64_t local = ms + static_cast<int64_t>(offsetSeconds) * 1000;
    // Plain division rounds towards zero, so times before 1970 are rounded down by hand: -1 ms
    // gives day -1 and 86399999 ms, that is 23:59:59.999.
    int64_t days = local >= 0 ? local / 86400000 : -((-local + 86399999) / 86400000);
    int64_t msOfDay = local - days * 86400000;
    DateTime t;
    t.hour = static_cast<int>(msOfDay / 3600000);
    t.minute = static_cast<int>(msOfDay / 60000 % 60);
    t.second = static_cast<int>(msOfDay / 1000 % 60);
    t.millisecond = static_cast<int>(msOfDay % 1000);
    t.dayOfWeek = static_cast<int>(((days % 7) + 11) % 7);  // 1970-01-01 was a Thursday
    int64_t z = days + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    t.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    // `mp` counts from March, so 10 and 11 are January and February, which belong to the next
    // calendar year.
    t.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    t.year = static_cast<int>(static_cast<int64_t>(yoe) + era * 400 + (t.month <= 2));
    return t;
}

// The fields are taken as UTC, with no offset applied, and `dayOfWeek` is not read.
int64_t Clock::ToUnixMs(const DateTime& utc) {
    int64_t days = DaysFromCivil(utc.year, static_cast<unsigned>(utc.month), static_cast<unsigned>(utc.day));
    return ((days * 24 + utc.hour) * 60 + utc.minute) * 60000 + utc.second * 1000 + utc.millisecond;
}

int64_t SystemClock::NowUnixMs() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int SystemClock::LocalOffsetSeconds() const {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The offset includes daylight saving, so it can change between calls.
    return static_cast<int>(local.tm_gmtoff);
}

}  // namespace engine
