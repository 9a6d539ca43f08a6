/*
 * Keeps a single once-only timer on the next midnight and publishes DailyMidnightCycleEvent when
 * the day is over. A new component starts the timer at once, while a loaded one first compares the
 * saved time with the clock. FinishAction always ends in StartAction, which keeps the cycle going.
 */
#include "features/time_cycle/time_cycle.h"

#include "config/time_text.h"
#include "core/events/entity_event_system.h"
#include "core/serialization/restored.h"
#include "core/time/timer_component.h"

namespace game {

void TimeCycleComponent::Awake() { AddComponent<DailyMidnightCycleComponent>(); }

void TimeCycleComponent::Verify() const { Restored::RequireComponents<DailyMidnightCycleComponent>(*this); }

void DailyMidnightCycleComponent::Awake() { DailyMidnightCycleComponentSystem::StartAction(*this); }

void DailyMidnightCycleComponent::Deserialize() { DailyMidnightCycleComponentSystem::CheckExpired(*this); }

void DailyMidnightCycleComponent::Destroy() {
    // TryInstance lets this entity be destroyed after the timer component has gone.
    if (TimerComponent* timers = TimerComponent::TryInstance()) timers->Remove(timerId);
}

namespace DailyMidnightCycleComponentSystem {

void StartAction(DailyMidnightCycleComponent& self) {
    TimerComponent& timers = TimerComponent::Instance();
    // Removing the earlier timer first keeps a repeated start from leaving two timers.
    timers.Remove(self.timerId);
    self.expiredTimestamp = TimeFunction::GetTomorrowMidnightTimestamp();
    self.timerId = timers.NewOnceTimer(self.expiredTimestamp, TimerInvokeType::DailyMidnightCycle, self);
}

void ContinueAction(DailyMidnightCycleComponent& self) { StartAction(self); }

void CheckExpired(DailyMidnightCycleComponent& self) {
    // Three missed midnights give one event, because FinishAction then aims at tomorrow.
    if (TimeHelper::ClientFrameTime() < self.expiredTimestamp) {
        ContinueAction(self);
    } else {
        FinishAction(self);
    }
}

void FinishAction(DailyMidnightCycleComponent& self) {
    TimerComponent::Instance().Remove(self.timerId);
    EntityEventSystem::Publish(self.DomainScene(), DailyMidnightCycleEvent{});
    StartAction(self);
}

}  // namespace DailyMidnightCycleComponentSystem
}  // namespace game
