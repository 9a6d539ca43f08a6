// Durations as the player sees them, and the local midnights at which the daily counters start again.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/services/clock.h"

namespace game {

// The examples are for 3725.4 seconds.
enum class ETimeFormatType {
    None = 0,   // empty
    One = 1,    // the time icon and "3725.4s"
    Two = 2,    // "1": the largest unit alone, empty under a second
    Three = 3,  // "01H 02M"
    Four = 4,   // "01H 02M 05S"
    Five = 5,   // "02:05": hours are dropped
    Six = 6,    // "3725.4s"
};

namespace TimeFormat {

inline constexpr std::string_view kSecondsFormat = "{0}s";
inline constexpr std::string_view kColonFormat = "{0:D2}:{1:D2}";
inline constexpr std::string_view kTimeIconFormat = "<sprite name=T_时间> {0} ";

// The seconds of One and Six take the device's decimal separator.
// Throws std::out_of_range for a type that is no member.
[[nodiscard]] std::string Translate(ETimeFormatType type, double seconds);

// "01:02:05"
[[nodiscard]] std::string HourMinuteSecondFormat(double seconds);

// "1 hours": the largest unit with its word, empty under a second.
[[nodiscard]] std::string OneUnitFullFormat(double seconds);

}  // namespace TimeFormat

// These follow the device's clock and time zone.
namespace TimeFunction {

// Today's date, at 00:00:00.
[[nodiscard]] engine::LocalTime GetMidnight();

// Both are milliseconds since 1970 (UTC), like the frame time.
[[nodiscard]] std::int64_t GetMidnightTimestamp();
[[nodiscard]] std::int64_t GetTomorrowMidnightTimestamp();

}  // namespace TimeFunction

}  // namespace game
