// The timers of one clock. The device clock and the two game clocks each keep one and tell it their time.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "core/entity/entity.h"
#include "core/tasks/ko_cancellation_token.h"
#include "core/tasks/ko_task.h"

namespace game {

enum class TimerClass : std::uint8_t { None, OnceTimer, OnceWaitTimer, RepeatedTimer };

// Times are milliseconds. Timers fire by due time, then in the order added; one added during a pass waits for the next.
class TimerSchedule {
public:
    using Clock = std::function<std::int64_t()>;

    explicit TimerSchedule(Clock now) : now_(std::move(now)) {}
    TimerSchedule(const TimerSchedule&) = delete;
    TimerSchedule& operator=(const TimerSchedule&) = delete;
    ~TimerSchedule();

    // A due time in the past is logged, and fires in the next pass.
    std::int64_t NewOnceTimer(std::int64_t dueTime, int type, Ref<Entity> args);
    // A period under 100 is logged and gives id 0. Lateness is not caught up.
    std::int64_t NewRepeatedTimer(std::int64_t period, int type, Ref<Entity> args);
    std::int64_t NewRepeatedTimerInner(std::int64_t period, int type, Ref<Entity> args);
    // A time of 0 completes at once. Cancelling ends the wait normally; a token that is already cancelled throws.
    KoTask<> WaitAsync(std::int64_t time, const KoCancellationToken& token);
    bool Remove(std::int64_t id);

    // Fires what is due. A handler's failure ends the pass; the timers after it go first in the next one.
    void Update();

    // A removed timer counts until it would have been due.
    [[nodiscard]] bool IsEmpty() const { return schedule_.empty(); }

private:
    struct TimerAction {
        std::int64_t Id = 0;
        TimerClass timerClass = TimerClass::None;
        std::int64_t Time = 0;
        int Type = 0;
        Ref<Entity> args;
        KoTask<> wait;
        KoCancellationToken token;
        KoCancellationToken::CallbackId onCancel = 0;
    };

    // Stale once its action has another id.
    struct Entry {
        std::int64_t dueTime;
        std::uint64_t order;
        std::int64_t id;
        TimerAction* action;
    };

    TimerAction& Add(TimerClass timerClass, std::int64_t time, int type = 0, Ref<Entity> args = {});
    void Schedule(TimerAction& action);
    void Run(TimerAction& action);
    void EndWait(TimerAction& action);
    void EndWaitEarly(std::int64_t id);
    TimerAction* FindLive(std::int64_t id);
    void Recycle(TimerAction& action);

    Clock now_;
    std::vector<Entry> schedule_;  // a heap, the earliest on top
    std::vector<Entry> timedOut_;
    std::size_t nextTimedOut_ = 0;
    std::deque<TimerAction> actions_;
    std::vector<TimerAction*> idleActions_;
    std::int64_t lastId_ = 0;
    std::uint64_t lastOrder_ = 0;
};

}  // namespace game
