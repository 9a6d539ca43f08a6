/*
 * Drives two timer clocks from the engine's frame delta, one scaled by timeScaleValue and one not.
 * Each frame Update stores the delta, then RunPass advances a clock that holds timers and fires
 * what is due. The schedules call back into GetDeltaNow for their time. Awake must run before the
 * timers or waits are used, since it sets the instance and creates both clocks.
 */
#include "core/time/time_scale_component.h"

#include <algorithm>
#include <cmath>

#include "core/events/entity_event_system.h"
#include "core/time/time_info.h"
#include "engine/engine.h"

namespace game {
namespace {

void RunPass(ScaleTimerComponent& self, const TimeScaleComponent& clock) {
    if (clock.isTimePause || self.timers.IsEmpty()) return;
    // Counted before the timers run, so one that falls due within this frame fires in this pass.
    self.addDeltaTime += self.useUnscaleTime ? clock.GetUnscaleDeltaTime() : clock.GetDeltaTime();
    self.timers.Update();
}

}  // namespace

// The schedule keeps this pointer, so the component must stay at its address.
ScaleTimerComponent::ScaleTimerComponent()
    : timers([this] { return static_cast<std::int64_t>(ScaleTimerComponentSystem::GetDeltaNow(*this)); }) {}

void ScaleTimerComponent::Awake() { awakeTime = static_cast<double>(TimeHelper::ClientFrameTime()); }

namespace ScaleTimerComponentSystem {

double GetDeltaNow(ScaleTimerComponent& self) {
    // The first timer added to an empty clock starts from the current frame time, because the
    // schedule asks for the time before it stores the entry. From then on awakeTime 5000 and
    // addDeltaTime 0.25 give 5250.
    if (self.timers.IsEmpty()) {
        self.addDeltaTime = 0;
        self.awakeTime = static_cast<double>(GetNow(self));
    }
    return self.awakeTime + self.addDeltaTime * TimeScaleComponent::milliSecondUnit;
}

std::int64_t GetNow(const ScaleTimerComponent&) { return TimeHelper::ClientFrameTime(); }

std::int64_t NewOnceTimer(ScaleTimerComponent& self, std::int64_t dueTime, int type, Ref<Entity> args) {
    return self.timers.NewOnceTimer(dueTime, type, args);
}

std::int64_t NewRepeatedTimer(ScaleTimerComponent& self, std::int64_t period, int type, Ref<Entity> args) {
    return self.timers.NewRepeatedTimer(period, type, args);
}

KoTask<> WaitAsync(ScaleTimerComponent& self, std::int64_t time, const KoCancellationToken& token) {
    return self.timers.WaitAsync(time, token);
}

bool Remove(ScaleTimerComponent& self, std::int64_t& id) { return self.timers.Remove(std::exchange(id, 0)); }

}  // namespace ScaleTimerComponentSystem

void TimeScaleComponent::Awake() {
    SetInstance();
    scaleTimerComponent = AddChild<ScaleTimerComponent>();
    unscaleTimerComponent = AddChild<ScaleTimerComponent>();
    unscaleTimerComponent->useUnscaleTime = true;
}

void TimeScaleComponent::Update() {
    deltaTime = engine::Engine::Current().DeltaTime();
    RunPass(*scaleTimerComponent, *this);
    // A handler that pauses during the first pass stops this one too, since RunPass reads
    // isTimePause again.
    RunPass(*unscaleTimerComponent, *this);
}

void TimeScaleComponent::Restart() {
    // Cleared first, because RefreshTimeScale does nothing while paused.
    isTimePause = false;
    RefreshTimeScale();
}

void TimeScaleComponent::RefreshTimeScale() {
    if (isTimePause) return;
    timeScaleValue = timeScaleMultiValue = CalculateTimeScaleMultiValue();
    EntityEventSystem::Publish(DomainScene(), TimeScaleRefreshEvent{});
}

ScaleTimerComponent& ScaledTimer() { return *TimeScaleComponent::Instance().scaleTimerComponent; }
ScaleTimerComponent& UnscaledTimer() { return *TimeScaleComponent::Instance().unscaleTimerComponent; }

KoTask<> WaitScaled(std::int64_t milliseconds, const KoCancellationToken& token) {
    return ScaleTimerComponentSystem::WaitAsync(ScaledTimer(), milliseconds, token);
}

KoTask<> WaitUnscaled(std::int64_t milliseconds, const KoCancellationToken& token) {
    return ScaleTimerComponentSystem::WaitAsync(UnscaledTimer(), milliseconds, token);
}

std::int64_t ToMilliseconds(float seconds) {
    constexpr float kLongest = 1e18F;
    const float milliseconds = seconds * TimeScaleComponent::milliSecondUnit;
    // The limit fits in 64 bits, which keeps the cast defined even for infinity. Not a number
    // would pass through clamp unchanged, so it is handled apart.
    return std::isnan(milliseconds) ? 0 : static_cast<std::int64_t>(std::clamp(milliseconds, -kLongest, kLongest));
}

}  // namespace game
