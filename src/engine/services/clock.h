// The wall clock, a virtual one for tests, and the local calendar. Times are milliseconds since 1970, UTC.
#pragma once

#include <cstdint>

namespace engine {

class Clock {
public:
    virtual ~Clock() = default;
    // Not monotonic: the player can set the device's clock either way.
    [[nodiscard]] virtual std::int64_t Now() const = 0;
};

class SystemClock final : public Clock {
public:
    [[nodiscard]] std::int64_t Now() const override;
};

// Stands still until it is moved. It starts at local noon of a fixed day.
class VirtualClock final : public Clock {
public:
    VirtualClock();
    [[nodiscard]] std::int64_t Now() const override { return microseconds_ / 1000; }
    void Set(std::int64_t time) { microseconds_ = time * 1000; }
    // Fractions of a millisecond add up, so sixty steps of 1/60 s are one second. A negative step sets the clock back.
    void AdvanceSeconds(double seconds);

private:
    std::int64_t microseconds_ = 0;
};

struct LocalTime {
    int year = 1970;
    int month = 1;  // 1 to 12
    int day = 1;    // 1 to 31
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// All three use the device's time zone as it is at the call.
[[nodiscard]] LocalTime ToLocalTime(std::int64_t time);
[[nodiscard]] std::int64_t FromLocalTime(const LocalTime& local);
// The first instant of the local date `daysLater` days after that of `time`, even where daylight saving skips 00:00
// or repeats it.
[[nodiscard]] std::int64_t LocalMidnight(std::int64_t time, int daysLater = 0);

}  // namespace engine
