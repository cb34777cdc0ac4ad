#include "game/meta/SignDate.h"

#include <cstdio>

namespace SignDate {

namespace {

constexpr int64_t kDay = 86400;

// Days since 1970-01-01 of a civil date, and back (proleptic Gregorian).
int64_t DaysFromCivil(int64_t y, int m, int d) {
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void CivilFromDays(int64_t z, int64_t& y, int& m, int& d) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = yoe + era * 400 + (m <= 2);
}

int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

}  // namespace

std::string Format(int64_t t) {
    const int64_t days = FloorDiv(t, kDay);
    const int64_t secs = t - days * kDay;
    int64_t y;
    int m, d;
    CivilFromDays(days, y, m, d);
    const int hour = static_cast<int>(secs / 3600), minute = static_cast<int>(secs / 60 % 60);
    const int h12 = hour % 12 == 0 ? 12 : hour % 12;
    char text[48];
    std::snprintf(text, sizeof text, "%d/%d/%lld %d:%02d %s", m, d, static_cast<long long>(y), h12, minute,
                  hour < 12 ? "AM" : "PM");
    return text;
}

std::optional<int64_t> Parse(const std::string& text) {
    int m = 0, d = 0, h = 0, minute = 0, used = 0;
    long long y = 0;
    char half[3] = {};
    if (std::sscanf(text.c_str(), "%d/%d/%lld %d:%d %2[AP]M%n", &m, &d, &y, &h, &minute, half, &used) != 6 ||
        used != static_cast<int>(text.size()))
        return std::nullopt;
    if (m < 1 || m > 12 || d < 1 || d > 31 || y < 1 || h < 1 || h > 12 || minute < 0 || minute > 59) return std::nullopt;
    int64_t dummyY;
    int checkM, checkD;
    const int64_t days = DaysFromCivil(y, m, d);
    CivilFromDays(days, dummyY, checkM, checkD);
    if (checkM != m || checkD != d) return std::nullopt;  // no 31 February
    const int hour = (h % 12) + (half[0] == 'P' ? 12 : 0);
    return days * kDay + hour * 3600 + minute * 60;
}

int DaysSince(int64_t first, int64_t now) {
    const int64_t hourOfDay = (first - FloorDiv(first, kDay) * kDay) / 3600;
    const int64_t start = first - hourOfDay * 3600;
    return static_cast<int>((now - start) / kDay);  // truncated toward zero
}

}  // namespace SignDate
