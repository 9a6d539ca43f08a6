// What the boosts have in common: an effect that counts down on the game clock, then a delay until the next offer.
//
//   Off --switch--> Ready --claim--> Running --countdown ends--> Cooling --delay ends--> Ready
#pragma once

#include <string>

#include "model/rules/counters.h"
#include "model/rules/feature_switch.h"
#include "model/rules/timers.h"

namespace game {

inline constexpr int kBoostUsesADay = 5;

// The ticks of `effect` go to its parent. True when it started; a running effect gets the time added.
bool StartOrExtendEffect(WrapRepeatedRestTimer& effect, int timerType, int seconds);
// Lets a loaded effect tick on with the time that it had left. False when none was running.
bool ResumeEffect(WrapRepeatedRestTimer& effect, int timerType);

// The base of the two kinds of boost on the side bar.
struct TimedBoost : Entity {
    Owned<WrapFeatureComponent> featureComponent;
    Owned<WrapRepeatedRestTimer> actionTimer;  // the effect is on while this has a timer
    Owned<WrapDailyTimes> dailyTimes;          // only claims for gems count
    Ref<WrapRepeatedTimer> reappearTimer;      // the offer is hidden while this has a timer; not saved
    std::string adRewardEvent;                 // the name under which its advertisement is shown; not saved
};

namespace TimedBoostSystem {

// For Awake, Deserialize and Verify.
void AddParts(TimedBoost& self, int featureId);
void RestoreParts(TimedBoost& self);
void VerifyParts(const TimedBoost& self);

[[nodiscard]] bool HasUsesLeft(const TimedBoost& self);
// Pays for the effect and counts a use. False, with nothing changed, when the day's uses or the gems are short.
bool ClaimForGems(TimedBoost& self, int gemCost, int timerType, int seconds);
// Leaves a running delay as it is. The handler of `timerType` must stop it.
void StartDelay(TimedBoost& self, int timerType, int seconds);

}  // namespace TimedBoostSystem
}  // namespace game
