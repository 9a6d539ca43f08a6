/*
 * Keeps timers as reusable actions, with a heap of entries that point at them. Add gives an action
 * a fresh id and pushes an entry with its due time; Update moves the due entries into a batch and
 * runs those whose action still has the entry's id. Removing a timer therefore only recycles its
 * action and leaves the entry to expire.
 */
#include "core/time/timer_schedule.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/events/entity_event_system.h"

namespace game {
namespace {

constexpr std::int64_t kShortestPeriod = 100;

// The heap functions put the greatest element on top, so firing later has to rank as less.
constexpr auto kFiresLater = [](const auto& left, const auto& right) {
    return left.dueTime != right.dueTime ? left.dueTime > right.dueTime : left.order > right.order;
};

std::int64_t SaturatingAdd(std::int64_t time, std::int64_t delay) {
    std::int64_t sum = 0;
    if (!__builtin_add_overflow(time, delay, &sum)) return sum;
    // A sum overflows only when both parts have the same sign, so the delay's sign tells which end
    // was passed.
    return delay > 0 ? INT64_MAX : INT64_MIN;
}

}  // namespace

TimerSchedule::~TimerSchedule() {
    // The cancel callbacks hold this, so they must be withdrawn before the schedule goes.
    for (const TimerAction& action : actions_) action.token.Remove(action.onCancel);
}

std::int64_t TimerSchedule::NewOnceTimer(std::int64_t dueTime, int type, Ref<Entity> args) {
    const std::int64_t now = now_();
    if (dueTime < now) LogPrinter::Error(fmt::format("new once time too small: {}", dueTime));
    // A due time of 900 at clock 1000 is stored as -100, and Schedule turns it back into 900.
    return Add(TimerClass::OnceTimer, SaturatingAdd(dueTime, -now), type, args).Id;
}

std::int64_t TimerSchedule::NewRepeatedTimer(std::int64_t period, int type, Ref<Entity> args) {
    if (period >= kShortestPeriod) return NewRepeatedTimerInner(period, type, args);
    LogPrinter::Error(fmt::format("time too small: {}", period));
    return 0;
}

// Has no lower limit: a period of 0 fires once per pass.
std::int64_t TimerSchedule::NewRepeatedTimerInner(std::int64_t period, int type, Ref<Entity> args) {
    return Add(TimerClass::RepeatedTimer, period, type, args).Id;
}

KoTask<> TimerSchedule::WaitAsync(std::int64_t time, const KoCancellationToken& token) {
    if (time == 0) return KoTask<>::CompletedTask();
    TimerAction& action = Add(TimerClass::OnceWaitTimer, time);
    action.wait = KoTask<>::Create();
    if (token) {
        // Captures the id and not the action, which may serve another timer later.
        action.onCancel = token.Add([this, id = action.Id] { EndWaitEarly(id); });
        action.token = token;
    }
    return action.wait;
}

bool TimerSchedule::Remove(std::int64_t id) {
    TimerAction* action = FindLive(id);
    if (action) Recycle(*action);
    return action != nullptr;
}

void TimerSchedule::Update() {
    if (schedule_.empty()) return;
    // Read once, because popping the last entry lets a game clock jump to the frame time.
    const std::int64_t now = now_();
    while (!schedule_.empty() && schedule_.front().dueTime <= now) {
        std::ranges::pop_heap(schedule_, kFiresLater);
        timedOut_.push_back(schedule_.back());
        schedule_.pop_back();
    }

    while (nextTimedOut_ < timedOut_.size()) {
        // The index moves on before the handler runs, so one that throws is not repeated when a
        // later pass resumes.
        const Entry entry = timedOut_[nextTimedOut_++];
        if (entry.action->Id == entry.id) Run(*entry.action);
    }
    timedOut_.clear();
    nextTimedOut_ = 0;
}

TimerSchedule::TimerAction& TimerSchedule::Add(TimerClass timerClass, std::int64_t time, int type, Ref<Entity> args) {
    // A deque that grows at its end leaves its elements in place, so the pointers in entries and
    // in idleActions_ stay valid.
    if (idleActions_.empty()) idleActions_.push_back(&actions_.emplace_back());
    TimerAction& action = *idleActions_.back();
    idleActions_.pop_back();
    action.Id = ++lastId_;
    action.timerClass = timerClass;
    action.Time = time;
    action.Type = type;
    action.args = args;
    Schedule(action);
    return action;
}

void TimerSchedule::Schedule(TimerAction& action) {
    schedule_.push_back({SaturatingAdd(now_(), action.Time), ++lastOrder_, action.Id, &action});
    std::ranges::push_heap(schedule_, kFiresLater);
}

void TimerSchedule::Run(TimerAction& action) {
    if (action.timerClass == TimerClass::OnceWaitTimer) return EndWait(action);

    // Copied out because the handler may add a timer that reuses a recycled action.
    const int type = action.Type;
    const TimerCallback callback{action.args};
    if (action.timerClass == TimerClass::RepeatedTimer) {
        // Scheduled before the handler runs, so the handler can remove its own timer. A period of
        // 100 due at 1000 but run at 1030 is next due at 1130.
        Schedule(action);
    } else {
        Recycle(action);
    }
    EntityEventSystem::Invoke(type, callback);
}

void TimerSchedule::EndWait(TimerAction& action) {
    const KoTask<> wait = std::move(action.wait);
    // Recycled before the result is set, so whatever continues from the wait finds this timer
    // already gone.
    Recycle(action);
    wait.SetResult();
}

void TimerSchedule::EndWaitEarly(std::int64_t id) {
    if (TimerAction* action = FindLive(id)) EndWait(*action);
}

// A search, because removing is rare and firing, which needs none, is not.
TimerSchedule::TimerAction* TimerSchedule::FindLive(std::int64_t id) {
    // Idle actions have id 0, so a search for it could recycle one twice.
    if (id == 0) return nullptr;
    const auto found = std::ranges::find(actions_, id, &TimerAction::Id);
    return found == actions_.end() ? nullptr : &*found;
}

void TimerSchedule::Recycle(TimerAction& action) {
    if (action.token) std::exchange(action.token, {}).Remove(action.onCancel);
    action.Id = 0;
    action.wait = {};
    idleActions_.push_back(&action);
}

}  // namespace game
