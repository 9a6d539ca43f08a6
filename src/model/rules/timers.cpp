/*
 * Wraps timers of the unscaled game clock in entities, and builds a cooldown and a seconds counter
 * on them. Both own their timer as a child and make themselves the handler's target, so the tick
 * functions below are given the component itself. The wait timer is separate: a coroutine on
 * TimerComponent that a cancellation token can end early.
 */
#include "model/rules/timers.h"

#include "core/time/time_scale_component.h"
#include "core/time/timer_component.h"
#include "core/time/timer_invoke_type.h"

namespace game {

void TimerHolder::Destroy() { TimerHolderSystem::Stop(*this); }

void TimerHolderSystem::Stop(TimerHolder& self) {
    if (HasTimer(self)) ScaleTimerComponentSystem::Remove(UnscaledTimer(), self.timerId);
}

bool WrapRepeatedTimerSystem::Start(WrapRepeatedTimer& self, int type, std::int64_t period) {
    if (!CanStart(self)) return false;
    if (period == 0) period = TimeScaleComponent::milliSecondUnit;
    self.timerInvokeType = type;
    self.timerId = ScaleTimerComponentSystem::NewRepeatedTimer(UnscaledTimer(), period, type, self.GetParent());
    return true;
}

bool WrapRepeatedTimerSystem::ReStart(WrapRepeatedTimer& self) {
    Stop(self);
    return Start(self, self.timerInvokeType);
}

bool WrapOnceTimerSystem::Start(WrapOnceTimer& self, int type, std::int64_t duration) {
    if (!CanStart(self)) return false;
    // A once timer is given the moment it is due, where a repeated one is given its period.
    const std::int64_t dueTime = TimeHelper::ClientNow() + duration;
    self.timerInvokeType = type;
    self.timerId = ScaleTimerComponentSystem::NewOnceTimer(UnscaledTimer(), dueTime, type, self.GetParent());
    return true;
}

KoTask<> WrapWaitTimerSystem::Start(WrapWaitTimer& self, std::int64_t duration) {
    self.hasTimer = true;
    // A new token for this wait, so that cancelling an earlier one cannot end it.
    self.cancellationToken = KoCancellationToken::Create();
    co_await TimerComponent::Instance().WaitAsync(duration, self.cancellationToken);
    self.hasTimer = false;
}

// Through a copy: the routine that this wakes may start a new wait, which replaces the field.
void WrapWaitTimerSystem::Stop(WrapWaitTimer& self) { KoCancellationToken(self.cancellationToken).Cancel(); }

void WrapCoolDownComponent::Awake() { actionTimer = WrapRepeatedRestTimerFactory::NewChild(*this); }

void WrapCoolDownComponentSystem::StartAction(WrapCoolDownComponent& self, std::int64_t duration) {
    // Start refuses a duration of 0 or less as well as a running countdown. The flag is then left
    // alone, since a cooldown without ticks would never be cleared.
    if (WrapRepeatedRestTimerSystem::Start(*self.actionTimer, TimerInvokeType::CoolDown, duration, self)) {
        self.isCoolDown = true;
    }
}

void WrapCoolDownComponentTimer(WrapCoolDownComponent& coolDown) {
    if (WrapRepeatedRestTimerSystem::Run(*coolDown.actionTimer)) WrapCoolDownComponentSystem::FinishAction(coolDown);
}

void AccumulateSecondComponent::Awake() { actionTimer = WrapRepeatedTimerFactory::NewChild(*this); }

void AccumulateSecondComponentSystem::Start(AccumulateSecondComponent& self) {
    // The parent that the handler gets is this counter. A second Start while it ticks is refused,
    // so no second is counted twice.
    WrapRepeatedTimerSystem::Start(*self.actionTimer, TimerInvokeType::AccumulateSecond);
}

void AccumulateSecondComponentSystem::Stop(AccumulateSecondComponent& self) {
    WrapRepeatedTimerSystem::Stop(*self.actionTimer);
}

void AccumulateSecondTimer(AccumulateSecondComponent& counter) { ++counter.seconds; }

}  // namespace game
