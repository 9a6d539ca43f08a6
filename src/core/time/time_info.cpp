/*
 * Reads the device clock and shifts times between UTC and the TimeZone calendar.
 */
#include "core/time/time_info.h"

#include "engine/engine.h"

namespace game {

std::int64_t TimeInfo::ClientNow() { return engine::Engine::Current().GetServices().clock->Now(); }

std::int64_t TimeInfo::Transition(DateTime date) const { return date.milliseconds - TimeZone * TimeHelper::Hour; }

// With TimeZone 2, time 0 becomes 7,200,000, which is 02:00; Transition subtracts the same amount.
TimeInfo::DateTime TimeInfo::ToDateTime(std::int64_t time) const { return {time + TimeZone * TimeHelper::Hour}; }

}  // namespace game
