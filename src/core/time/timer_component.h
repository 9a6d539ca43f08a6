// Timers on the device clock. They run on while the game clock is paused.
#pragma once

#include "core/game.h"
#include "core/time/time_info.h"
#include "core/time/timer_schedule.h"

namespace game {

// Times are milliseconds, due times are frame times. TimerSchedule states the rules.
class TimerComponent final : public Singleton<TimerComponent> {
public:
    std::int64_t NewOnceTimer(std::int64_t dueTime, int type, Ref<Entity> args) {
        return timers_.NewOnceTimer(dueTime, type, args);
    }
    std::int64_t NewRepeatedTimer(std::int64_t period, int type, Ref<Entity> args) {
        return timers_.NewRepeatedTimer(period, type, args);
    }
    std::int64_t NewFrameTimer(int type, Ref<Entity> args) { return timers_.NewRepeatedTimerInner(0, type, args); }

    KoTask<> WaitAsync(std::int64_t time, const KoCancellationToken& token = {}) {
        return timers_.WaitAsync(time, token);
    }
    KoTask<> WaitTillAsync(std::int64_t dueTime, const KoCancellationToken& token = {}) {
        const std::int64_t now = TimeHelper::ClientFrameTime();
        return WaitAsync(dueTime > now ? dueTime - now : 0, token);
    }
    KoTask<> WaitFrameAsync(const KoCancellationToken& token = {}) { return WaitAsync(1, token); }

    // Sets the caller's id to 0.
    bool Remove(std::int64_t& id) { return timers_.Remove(std::exchange(id, 0)); }

    void Update() override { timers_.Update(); }

private:
    TimerSchedule timers_{TimeHelper::ClientFrameTime};
};

}  // namespace game
