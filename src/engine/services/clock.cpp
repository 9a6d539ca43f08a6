/*
 * Reads the system's time and converts between milliseconds since 1970 and the local calendar. The
 * conversions to local time work in whole seconds, rounded down so that times before 1970 fall in
 * the right second and day. LocalMidnight numbers the local days and searches for the second at
 * which the wanted one begins.
 */
#include "engine/services/clock.h"

#include <cmath>
#include <ctime>

namespace engine {
namespace {

constexpr std::int64_t kSecondsPerDay = 24 * 60 * 60;

std::int64_t FloorDivide(std::int64_t value, std::int64_t divisor) {
    // For a positive divisor: -1 by 1000 leaves a remainder of -1 and gives -1, where plain
    // division gives 0.
    return value / divisor - (value % divisor < 0 ? 1 : 0);
}

std::tm LocalFields(std::time_t seconds) {
    std::tm fields{};
    localtime_r(&seconds, &fields);
    return fields;
}

std::int64_t LocalDayNumber(std::time_t seconds) {
    return FloorDivide(seconds + LocalFields(seconds).tm_gmtoff, kSecondsPerDay);
}

}  // namespace

std::int64_t SystemClock::Now() const {
    std::timespec now{};
    std::timespec_get(&now, TIME_UTC);
    return std::int64_t{now.tv_sec} * 1000 + now.tv_nsec / 1'000'000;
}

VirtualClock::VirtualClock() { Set(FromLocalTime({.year = 2025, .month = 6, .day = 11, .hour = 12})); }

// A step of 1/60 s rounds to 16667 microseconds; sixty of them make 1000020, which is 1000 whole
// milliseconds.
void VirtualClock::AdvanceSeconds(double seconds) { microseconds_ += std::llround(seconds * 1e6); }

LocalTime ToLocalTime(std::int64_t time) {
    // localtime_r need not look up the time zone by itself.
    tzset();
    const std::tm fields = LocalFields(FloorDivide(time, 1000));
    return {fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday, fields.tm_hour, fields.tm_min, fields.tm_sec};
}

std::int64_t FromLocalTime(const LocalTime& local) {
    std::tm fields{.tm_sec = local.second,
                   .tm_min = local.minute,
                   .tm_hour = local.hour,
                   .tm_mday = local.day,
                   .tm_mon = local.month - 1,
                   .tm_year = local.year - 1900,
                   .tm_isdst = -1};
    return std::int64_t{std::mktime(&fields)} * 1000;
}

// Bisects, because mktime may answer either way for a 00:00 that is skipped or comes twice.
std::int64_t LocalMidnight(std::int64_t time, int daysLater) {
    tzset();
    const std::int64_t day = LocalDayNumber(FloorDivide(time, 1000)) + daysLater;
    // `before` stays on an earlier local day than the wanted one, and `within` on that day or
    // later, as zone offsets are shorter than a day. The two days between them take at most 18
    // halvings.
    std::int64_t before = (day - 1) * kSecondsPerDay;
    std::int64_t within = (day + 1) * kSecondsPerDay;
    while (within - before > 1) {
        const std::int64_t middle = before + (within - before) / 2;
        (LocalDayNumber(middle) < day ? before : within) = middle;
    }
    return within * 1000;
}

}  // namespace engine
