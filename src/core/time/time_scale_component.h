// The game clock: the time that stands still while an advertisement is on screen.
#pragma once

#include "core/entity/entity.h"
#include "core/time/timer_schedule.h"

namespace game {

struct TimeScaleRefreshEvent {};

// While it holds timers its clock advances only by the frames it has counted; while empty it follows the frame time.
struct ScaleTimerComponent final : Entity {
    ScaleTimerComponent();
    void Awake();

    bool useUnscaleTime = false;
    double awakeTime = 0;     // ms: the frame time at which the clock last caught up
    double addDeltaTime = 0;  // seconds counted since
    TimerSchedule timers;
};

// Times are milliseconds. TimerSchedule states the rules.
namespace ScaleTimerComponentSystem {

double GetDeltaNow(ScaleTimerComponent& self);
[[nodiscard]] std::int64_t GetNow(const ScaleTimerComponent& self);
std::int64_t NewOnceTimer(ScaleTimerComponent& self, std::int64_t dueTime, int type, Ref<Entity> args);
std::int64_t NewRepeatedTimer(ScaleTimerComponent& self, std::int64_t period, int type, Ref<Entity> args);
KoTask<> WaitAsync(ScaleTimerComponent& self, std::int64_t time, const KoCancellationToken& token = {});
// Sets the caller's id to 0.
bool Remove(ScaleTimerComponent& self, std::int64_t& id);

}  // namespace ScaleTimerComponentSystem

struct TimeScaleComponent final : Entity, HasInstance<TimeScaleComponent> {
    static constexpr std::int64_t milliSecondUnit = 1000;

    void Awake();
    void Update();

    void Pause() { isTimePause = true; }
    void Restart();
    void RefreshTimeScale();

    [[nodiscard]] float GetDeltaTime() const { return deltaTime * timeScaleValue; }
    [[nodiscard]] float GetUnscaleDeltaTime() const { return deltaTime; }
    [[nodiscard]] float GetFixedDeltaTime() const { return fixedDeltaTime * timeScaleValue; }
    [[nodiscard]] static float CalculateTimeScaleMultiValue() { return 1; }

    bool isTimePause = false;
    // Owned, because destroy systems still stop their timers after the clock has been disposed at quit.
    Owned<ScaleTimerComponent> scaleTimerComponent;
    Owned<ScaleTimerComponent> unscaleTimerComponent;
    float timeScaleMultiValue = 1;
    float timeScaleValue = 1;
    float deltaTime = 0;
    float fixedDeltaTime = 0;
};

[[nodiscard]] ScaleTimerComponent& ScaledTimer();
[[nodiscard]] ScaleTimerComponent& UnscaledTimer();

// The waits that routines are made of: `co_await WaitScaled(300, token);`
KoTask<> WaitScaled(std::int64_t milliseconds, const KoCancellationToken& token = {});
KoTask<> WaitUnscaled(std::int64_t milliseconds, const KoCancellationToken& token = {});

// Multiplied in single precision and truncated, so 0.3f is 300. Not a number is 0.
[[nodiscard]] std::int64_t ToMilliseconds(float seconds);

}  // namespace game
