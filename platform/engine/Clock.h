#pragma once
#include <cstdint>
#include <ctime>

namespace engine {

// Calendar date and time of day.
struct DateTime {
    int year = 1970, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0, millisecond = 0;
    int dayOfWeek = 4;  // 0 = Sunday
    bool operator==(const DateTime&) const = default;
};

// Wall time. Injectable so tests and the headless run are deterministic.
class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since 1970-01-01 UTC.
    virtual int64_t NowUnixMs() const = 0;
    // Offset of local time from UTC, in seconds.
    virtual int LocalOffsetSeconds() const = 0;

    DateTime UtcNow() const { return FromUnixMs(NowUnixMs(), 0); }
    DateTime LocalNow() const { return FromUnixMs(NowUnixMs(), LocalOffsetSeconds()); }
    static DateTime FromUnixMs(int64_t ms, int offsetSeconds);
    static int64_t ToUnixMs(const DateTime& utc);
};

class SystemClock final : public Clock {
public:
    int64_t NowUnixMs() const override;
    int LocalOffsetSeconds() const override;
};

// A clock that moves only when told; the runtime advances it with each step.
class FakeClock final : public Clock {
public:
    explicit FakeClock(int64_t startUnixMs = 1767225600000 /* 2026-01-01 00:00 UTC */, int offsetSeconds = 0)
        : nowMs_(startUnixMs), offset_(offsetSeconds) {}
    int64_t NowUnixMs() const override { return nowMs_; }
    int LocalOffsetSeconds() const override { return offset_; }
    void SetUnixMs(int64_t ms) { nowMs_ = ms; }
    void AdvanceSeconds(double s) { nowMs_ += static_cast<int64_t>(s * 1000.0); }
    void SetLocalOffsetSeconds(int s) { offset_ = s; }

private:
    int64_t nowMs_;
    int offset_;
};

}  // namespace engine
