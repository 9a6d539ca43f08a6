// The countdown of every build wait and timed effect. It is saved, and ticks once a second on the unscaled game clock.
//
// The owner decides what the end means: its timer handler calls Run at each tick, and finishes when that answers true.
#pragma once

#include "core/serialization/archive.h"
#include "model/rules/rule_factory.h"

namespace game {

// Times are milliseconds.
struct WrapRepeatedRestTimer final : Entity, ISerializeToEntity {
    void Destroy();
    void Members(Archive& archive) { archive(componentsDB, restTime, childrenDB, Id, finishTime, hasTimer); }

    std::int64_t restTime = 0;
    std::int64_t finishTime = 0;  // on the device clock, which runs on through pauses and absences
    bool hasTimer = false;        // running, or saved while it ran and waiting to be continued
    std::int64_t timerId = 0;
    int timerInvokeType = 0;
    std::int64_t duration = 0;
};

using WrapRepeatedRestTimerFactory = RuleFactory<WrapRepeatedRestTimer>;

// `type` is a TimerInvokeType, and `target` the entity that its handler is given.
namespace WrapRepeatedRestTimerSystem {

[[nodiscard]] inline bool HasTimer(const WrapRepeatedRestTimer& self) { return self.hasTimer; }
[[nodiscard]] bool IsExpired(const WrapRepeatedRestTimer& self);
// The fraction left. Not finite for a countdown that has no duration: never started, or resumed by Continue.
[[nodiscard]] float GetProgress(const WrapRepeatedRestTimer& self);

[[nodiscard]] bool CanStart(const WrapRepeatedRestTimer& self, std::int64_t duration);
bool Start(WrapRepeatedRestTimer& self, int type, std::int64_t duration, Entity& target);
bool ReStart(WrapRepeatedRestTimer& self, Entity& target);
// One tick of `dt`, where 0 is a second. True when it was the last.
bool Run(WrapRepeatedRestTimer& self, std::int64_t dt = 0);
// Stop keeps the remaining time; Finish clears it.
void Stop(WrapRepeatedRestTimer& self);
void Finish(WrapRepeatedRestTimer& self);

void AddRestTime(WrapRepeatedRestTimer& self, std::int64_t time);
// True when it started the countdown, false when it lengthened it.
bool AddRestTimeAndCheckStart(WrapRepeatedRestTimer& self, int type, std::int64_t time, Entity& target);

// Both resume a saved countdown, and refuse one that is idle or already ticks. Continue aims at the parent, and also
// refuses one whose finish time has passed.
bool Continue(WrapRepeatedRestTimer& self, int type);
bool ContinueWithTarget(WrapRepeatedRestTimer& self, int type, Entity& target);

}  // namespace WrapRepeatedRestTimerSystem
}  // namespace game
