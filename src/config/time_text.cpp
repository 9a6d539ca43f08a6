/*
 * Writes durations as text and finds local midnights. The duration functions mostly cut the
 * seconds into days, hours, minutes and seconds with Split, then pick a pattern by the largest
 * unit above zero. Only the forms with tenths work on the uncut value. The midnights come from the
 * TimeHelper clock.
 */
#include "config/time_text.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string_view>

#include "config/number_text.h"
#include "config/text_format.h"
#include "core/time/time_info.h"

namespace game::TimeFormat {
namespace {

// Each unit holds what the larger ones leave over, so hours stay below 24 and minutes and seconds
// below 60; only days can grow. For negative durations no unit is above zero.
struct TimeSpan {
    std::int64_t days;
    std::int64_t hours;
    std::int64_t minutes;
    std::int64_t seconds;
};

// Rounds to whole milliseconds first, so 59.9996 seconds are a minute.
TimeSpan Split(double seconds) {
    constexpr double kLongest = 1e15;  // its milliseconds still fit 64 bits
    // NaN needs its own case because clamp would let it through, and llround has no defined result
    // for it.
    const double bounded = std::isnan(seconds) ? 0 : std::clamp(seconds, -kLongest, kLongest);
    // 59.9996 becomes 60000 milliseconds and so 60 seconds, while 59.9994 becomes 59999 and is cut
    // to 59.
    const std::int64_t whole = std::llround(bounded * 1000) / 1000;
    // For 3725 seconds this gives 0 days, 1 hour, 2 minutes and 5 seconds.
    return {whole / 86400, whole / 3600 % 24, whole / 60 % 60, whole % 60};
}

// `pattern` gets the count and the word of the largest unit that is above zero.
std::string LargestUnit(const TimeSpan& span, std::string_view pattern) {
    // A pattern without "{1}" simply leaves the word out, which is how Translate gets the bare
    // count.
    if (span.days > 0) return FormatText(pattern, {span.days, "days"});
    if (span.hours > 0) return FormatText(pattern, {span.hours, "hours"});
    if (span.minutes > 0) return FormatText(pattern, {span.minutes, "minutes"});
    if (span.seconds > 0) return FormatText(pattern, {span.seconds, "seconds"});
    return {};
}

std::string TwoUnits(const TimeSpan& span) {
    if (span.days > 0) return FormatText("{0:D2}D {1:D2}H", {span.days, span.hours});
    if (span.hours > 0) return FormatText("{0:D2}H {1:D2}M", {span.hours, span.minutes});
    // Has no condition, so short durations still show both units: 45 seconds are "00M 45S" and
    // zero is "00M 00S".
    return FormatText("{0:D2}M {1:D2}S", {span.minutes, span.seconds});
}

std::string ThreeUnits(const TimeSpan& span) {
    // From one day on the seconds are dropped: 90061 seconds are "01D 01H 01M".
    if (span.days > 0) return FormatText("{0:D2}D {1:D2}H {2:D2}M", {span.days, span.hours, span.minutes});
    return FormatText("{0:D2}H {1:D2}M {2:D2}S", {span.hours, span.minutes, span.seconds});
}

std::string TenthsOfSeconds(double seconds) {
    // The number is passed as finished text, since a double argument would be written with a point
    // whatever the device uses.
    return FormatText(kSecondsFormat, {DeviceNumberText(NumberUnitConversion::KeepDecimalPlace(seconds, 1))});
}

}  // namespace

std::string Translate(ETimeFormatType type, double seconds) {
    const TimeSpan span = Split(seconds);
    switch (type) {
        case ETimeFormatType::None:
            return {};
        case ETimeFormatType::One:
            return FormatText(kTimeIconFormat, {TenthsOfSeconds(seconds)});
        case ETimeFormatType::Two:
            return LargestUnit(span, "{0}");
        case ETimeFormatType::Three:
            return TwoUnits(span);
        case ETimeFormatType::Four:
            return ThreeUnits(span);
        case ETimeFormatType::Five:
            return FormatText(kColonFormat, {span.minutes, span.seconds});
        case ETimeFormatType::Six:
            return TenthsOfSeconds(seconds);
    }
    // Reached only by a value cast from outside the enumeration. With no default case in the
    // switch, compilers can warn when a new member is not handled.
    throw std::out_of_range(FormatText("type: {0} is no time format", {static_cast<int>(type)}));
}

std::string HourMinuteSecondFormat(double seconds) {
    const TimeSpan span = Split(seconds);
    // Days are taken out and not shown, so 90061 seconds give "01:01:01".
    return FormatText("{0:D2}:{1:D2}:{2:D2}", {span.hours, span.minutes, span.seconds});
}

std::string OneUnitFullFormat(double seconds) { return LargestUnit(Split(seconds), "{0} {1}"); }

}  // namespace game::TimeFormat

namespace game::TimeFunction {

engine::LocalTime GetMidnight() {
    const engine::LocalTime now = TimeHelper::DateTimeNow();
    return {now.year, now.month, now.day};
}

std::int64_t GetMidnightTimestamp() { return engine::LocalMidnight(TimeHelper::ClientNow()); }

// The day offset goes to LocalMidnight, as adding 24 hours to today's midnight would miss where
// the clocks change in between.
std::int64_t GetTomorrowMidnightTimestamp() { return engine::LocalMidnight(TimeHelper::ClientNow(), 1); }

}  // namespace game::TimeFunction
