// The current time, in milliseconds since 1970, UTC. All game logic of one frame sees the same frame time.
#pragma once

#include <cstdint>

#include "core/game.h"
#include "engine/services/clock.h"

namespace game {

class TimeInfo final : public Singleton<TimeInfo> {
public:
    // A date and time of day, as the milliseconds from 1970-01-01 00:00 on the same calendar.
    struct DateTime {
        std::int64_t milliseconds = 0;
    };

    void StartFrame() override { FrameTime = ClientNow(); }

    // Read afresh from the device at each call.
    [[nodiscard]] static std::int64_t ClientNow();
    [[nodiscard]] std::int64_t ClientFrameTime() const { return FrameTime; }
    [[nodiscard]] std::int64_t ServerNow() const { return ClientNow() + ServerMinusClientTime; }
    [[nodiscard]] std::int64_t ServerFrameTime() const { return FrameTime + ServerMinusClientTime; }

    // From and to the calendar of TimeZone.
    [[nodiscard]] std::int64_t Transition(DateTime date) const;
    [[nodiscard]] DateTime ToDateTime(std::int64_t time) const;

    int TimeZone = 0;  // hours
    std::int64_t ServerMinusClientTime = 0;
    std::int64_t FrameTime = ClientNow();
};

namespace TimeHelper {

inline constexpr std::int64_t OneDay = 86'400'000;
inline constexpr std::int64_t Hour = 3'600'000;
inline constexpr std::int64_t Minute = 60'000;

[[nodiscard]] inline std::int64_t ClientNow() { return TimeInfo::ClientNow(); }
[[nodiscard]] inline std::int64_t ClientNowSeconds() { return ClientNow() / 1000; }
[[nodiscard]] inline std::int64_t ClientFrameTime() { return TimeInfo::Instance().ClientFrameTime(); }
[[nodiscard]] inline std::int64_t ServerNow() { return TimeInfo::Instance().ServerNow(); }
[[nodiscard]] inline std::int64_t ServerFrameTime() { return TimeInfo::Instance().ServerFrameTime(); }
[[nodiscard]] inline engine::LocalTime DateTimeNow() { return engine::ToLocalTime(ClientNow()); }

}  // namespace TimeHelper
}  // namespace game
