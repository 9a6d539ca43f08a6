/*
 * Advances the small counters behind progress, daily limits and thresholds, and picks random
 * values from a list.
 */
#include "model/rules/counters.h"

#include "core/util/random_generator.h"

namespace game {

float WrapProgressComponentSystem::GetProgressPercentage(const WrapProgressComponent& self) {
    // Cast before dividing to keep the fraction: 3 of 4 gives 0.75.
    return static_cast<float>(self.progress) / static_cast<float>(self.endProgress);
}

bool WrapProgressComponentSystem::AddProgress(WrapProgressComponent& self) {
    if (!CanAddProgress(self)) return false;
    ++self.progress;
    return true;
}

void WrapDailyTimesSystem::AddTimes(WrapDailyTimes& self) {
    if (self.times < self.maxTimes) ++self.times;
}

void WrapCounter::Awake(int threshold, bool restarts) {
    maxCount = threshold;
    isResetAtMax = restarts;
}

bool WrapCounterSystem::AddCount(WrapCounter& self, int value) {
    self.currentCount += value;
    if (!IsMaxCount(self)) return false;
    // Reset only after the threshold test, so the caller still gets true for the count that
    // reached it.
    if (self.isResetAtMax) ResetCount(self);
    return true;
}

void WrapRandomChooseListSystem::OnInitialize(WrapRandomChooseList& self, const std::vector<int>& values) {
    // Appends, so a second call with the same values lists them twice.
    self.list.insert(self.list.end(), values.begin(), values.end());
}

int WrapRandomChooseListSystem::Choose(const WrapRandomChooseList& self) {
    return RandomGenerator::RandomArray(self.list);
}

}  // namespace game
