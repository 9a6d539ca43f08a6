/*
 * Carries out the steps that timed boosts share: building, restoring and checking their parts,
 * starting or resuming an effect, paying for one and starting the delay. The two functions outside
 * the namespace need only a timer with a parent, so they also serve entities that are not a
 * TimedBoost.
 */
#include "features/boosts/timed_boost.h"

#include "core/serialization/restored.h"
#include "features/feature_parts.h"

namespace game {

// Seconds become milliseconds here: a claim of 30 adds 30000, so an effect with 10000 left goes on
// for 40000.
bool StartOrExtendEffect(WrapRepeatedRestTimer& effect, int timerType, int seconds) {
    return WrapRepeatedRestTimerSystem::AddRestTimeAndCheckStart(effect, timerType, SecondsToMilliseconds(seconds),
                                                                 effect.RequireParent());
}

bool ResumeEffect(WrapRepeatedRestTimer& effect, int timerType) {
    // One that ticks already is left alone, and still counts as running.
    WrapRepeatedRestTimerSystem::ContinueWithTarget(effect, timerType, effect.RequireParent());
    return effect.hasTimer;
}

namespace TimedBoostSystem {

void AddParts(TimedBoost& self, int featureId) {
    self.featureComponent = WrapFeatureComponentFactory::NewChild(self, featureId);
    self.actionTimer = WrapRepeatedRestTimerFactory::NewChild(self);
    self.dailyTimes = WrapDailyTimesFactory::NewChild(self, kBoostUsesADay);
    self.reappearTimer = WrapRepeatedTimerFactory::NewChild(self);
}

// The delay timer is not saved, so it is made anew and stands idle until StartDelay.
void RestoreParts(TimedBoost& self) {
    BindToChild(self, self.featureComponent);
    BindToChild(self, self.actionTimer);
    BindToChild(self, self.dailyTimes);
    self.dailyTimes->maxTimes = kBoostUsesADay;
    self.reappearTimer = WrapRepeatedTimerFactory::NewChild(self);
}

void VerifyParts(const TimedBoost& self) {
    Restored::RequireChildren<WrapFeatureComponent, WrapRepeatedRestTimer, WrapDailyTimes>(self);
}

bool HasUsesLeft(const TimedBoost& self) { return WrapDailyTimesSystem::IsMax(*self.dailyTimes); }

// The payment comes last among the conditions because PayGems already takes the gems; a refusal by
// the day's count must come before it.
bool ClaimForGems(TimedBoost& self, int gemCost, int timerType, int seconds) {
    if (!HasUsesLeft(self) || !PayGems(self, gemCost)) return false;
    StartOrExtendEffect(*self.actionTimer, timerType, seconds);
    WrapDailyTimesSystem::AddTimes(*self.dailyTimes);
    return true;
}

void StartDelay(TimedBoost& self, int timerType, int seconds) {
    WrapRepeatedTimerSystem::Start(*self.reappearTimer, timerType, SecondsToMilliseconds(seconds));
}

}  // namespace TimedBoostSystem
}  // namespace game
