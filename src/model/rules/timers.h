// Timers that end with their owner and are not saved. Times are milliseconds.
#pragma once

#include "core/tasks/ko_cancellation_token.h"
#include "core/tasks/ko_task.h"
#include "model/rules/rest_timer.h"

namespace game {

// One timer of the unscaled game clock, whose handler is given the holder's parent.
struct TimerHolder : Entity {
    void Destroy();

    std::int64_t timerId = 0;
    int timerInvokeType = 0;
};

namespace TimerHolderSystem {

[[nodiscard]] inline bool HasTimer(const TimerHolder& self) { return self.timerId > 0; }
[[nodiscard]] inline bool CanStart(const TimerHolder& self) { return !HasTimer(self); }
void Stop(TimerHolder& self);

}  // namespace TimerHolderSystem

// Also serves as a delay, when its owner stops it at the first tick.
struct WrapRepeatedTimer final : TimerHolder {};
using WrapRepeatedTimerFactory = RuleFactory<WrapRepeatedTimer>;

namespace WrapRepeatedTimerSystem {

using namespace TimerHolderSystem;
// A period of 0 is a second, which is also what ReStart takes.
bool Start(WrapRepeatedTimer& self, int type, std::int64_t period = 0);
bool ReStart(WrapRepeatedTimer& self);

}  // namespace WrapRepeatedTimerSystem

struct WrapOnceTimer final : TimerHolder {};
using WrapOnceTimerFactory = RuleFactory<WrapOnceTimer>;

namespace WrapOnceTimerSystem {

using namespace TimerHolderSystem;
bool Start(WrapOnceTimer& self, int type, std::int64_t duration);

}  // namespace WrapOnceTimerSystem

// A wait on the device clock that can be cut short.
struct WrapWaitTimer final : Entity {
    bool hasTimer = false;
    KoCancellationToken cancellationToken;
};

namespace WrapWaitTimerSystem {

KoTask<> Start(WrapWaitTimer& self, std::int64_t duration);
void Stop(WrapWaitTimer& self);

}  // namespace WrapWaitTimerSystem

// A flag that its own countdown clears.
struct WrapCoolDownComponent final : Entity {
    void Awake();

    bool isCoolDown = false;
    Owned<WrapRepeatedRestTimer> actionTimer;
};

namespace WrapCoolDownComponentSystem {

// One that is already running is not extended.
void StartAction(WrapCoolDownComponent& self, std::int64_t duration);
inline void FinishAction(WrapCoolDownComponent& self) { self.isCoolDown = false; }

}  // namespace WrapCoolDownComponentSystem

void WrapCoolDownComponentTimer(WrapCoolDownComponent& coolDown);

// Counts whole seconds of play.
struct AccumulateSecondComponent final : Entity {
    void Awake();

    int seconds = 0;
    Owned<WrapRepeatedTimer> actionTimer;
};

namespace AccumulateSecondComponentSystem {

void Start(AccumulateSecondComponent& self);
void Stop(AccumulateSecondComponent& self);
inline void Reset(AccumulateSecondComponent& self) { self.seconds = 0; }

}  // namespace AccumulateSecondComponentSystem

void AccumulateSecondTimer(AccumulateSecondComponent& counter);

}  // namespace game
