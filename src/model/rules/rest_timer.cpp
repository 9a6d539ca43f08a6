/*
 * Runs a countdown on a repeated one-second timer and lets it survive a save. restTime is what the
 * ticks use up, while finishTime is the clock time that Start and AddRestTime keep beside it; Run
 * never looks at finishTime. hasTimer is saved but timerId is not, so a loaded countdown shows
 * itself by having the first without the second, and needs one of the Continue functions before it
 * ticks.
 */
#include "model/rules/rest_timer.h"

#include "core/time/time_info.h"
#include "core/time/time_scale_component.h"

namespace game {

void WrapRepeatedRestTimer::Destroy() { WrapRepeatedRestTimerSystem::Stop(*this); }

namespace WrapRepeatedRestTimerSystem {
namespace {

constexpr std::int64_t kTick = TimeScaleComponent::milliSecondUnit;

void StartTicking(WrapRepeatedRestTimer& self, int type, Entity& target) {
    self.timerInvokeType = type;
    self.timerId = ScaleTimerComponentSystem::NewRepeatedTimer(UnscaledTimer(), kTick, type, target);
}

bool IsWaitingToContinue(const WrapRepeatedRestTimer& self) { return self.hasTimer && self.timerId == 0; }

}  // namespace

bool IsExpired(const WrapRepeatedRestTimer& self) {
    return self.hasTimer && TimeHelper::ClientFrameTime() >= self.finishTime;
}

float GetProgress(const WrapRepeatedRestTimer& self) {
    return static_cast<float>(self.restTime) / static_cast<float>(self.duration);
}

bool CanStart(const WrapRepeatedRestTimer& self, std::int64_t duration) { return !self.hasTimer && duration > 0; }

bool Start(WrapRepeatedRestTimer& self, int type, std::int64_t duration, Entity& target) {
    if (!CanStart(self, duration)) return false;
    self.duration = self.restTime = duration;
    self.finishTime = TimeHelper::ClientFrameTime() + duration;
    StartTicking(self, type, target);
    self.hasTimer = true;
    return true;
}

bool ReStart(WrapRepeatedRestTimer& self, Entity& target) {
    Stop(self);
    // Stop has to come first, since Start refuses a running countdown. The full duration is used
    // again, without what AddRestTime added.
    return Start(self, self.timerInvokeType, self.duration, target);
}

bool Run(WrapRepeatedRestTimer& self, std::int64_t dt) {
    const std::int64_t step = dt == 0 ? kTick : dt;
    // A remainder no longer than the step ends it: 2500 goes to 1500, then 500, and the third tick
    // finishes.
    if (self.restTime > step) {
        self.restTime -= step;
        return false;
    }
    Finish(self);
    return true;
}

void Stop(WrapRepeatedRestTimer& self) {
    if (!self.hasTimer) return;
    ScaleTimerComponentSystem::Remove(UnscaledTimer(), self.timerId);
    self.hasTimer = false;
}

void Finish(WrapRepeatedRestTimer& self) {
    Stop(self);
    self.restTime = 0;
}

void AddRestTime(WrapRepeatedRestTimer& self, std::int64_t time) {
    if (!self.hasTimer) return;
    self.restTime += time;
    self.finishTime += time;
}

bool AddRestTimeAndCheckStart(WrapRepeatedRestTimer& self, int type, std::int64_t time, Entity& target) {
    if (!self.hasTimer) return Start(self, type, time, target);
    AddRestTime(self, time);
    return false;
}

bool Continue(WrapRepeatedRestTimer& self, int type) {
    if (!IsWaitingToContinue(self) || IsExpired(self)) return false;
    StartTicking(self, type, self.RequireParent());
    return true;
}

bool ContinueWithTarget(WrapRepeatedRestTimer& self, int type, Entity& target) {
    if (!IsWaitingToContinue(self)) return false;
    // The duration was not saved, so the remainder becomes the new whole and GetProgress starts
    // again from 1. Time spent away is not taken off.
    self.duration = self.restTime;
    StartTicking(self, type, target);
    return true;
}

}  // namespace WrapRepeatedRestTimerSystem
}  // namespace game
