/*
 * Adds one portion of income per filling step and counts the steps, not the money, to know when
 * the bank is full. StartSpawn runs the timer, Spawn books a step and goes on only while CanSave
 * holds, and TakeOutMoney sets both tallies to zero and begins again.
 */
#include "features/piggy_bank/piggy_bank.h"

#include <cmath>

#include "config/config.h"
#include "core/serialization/restored.h"
#include "features/feature_parts.h"
#include "model/rules/timers.h"

namespace game {
namespace {

void AddUnsavedParts(PiggyBankComponent& self) {
    WrapRepeatedTimerFactory::NewComponent(self);
    // The limit comes from the table at creation and at each load, so a changed limit also holds
    // for older saves.
    self.saveMaxTimes = Config().TbPiggyBankConfig.PiggyBankMaxCount;
}

}  // namespace

void PiggyBankComponent::Awake() {
    WrapFeatureComponentFactory::NewComponent(*this, Config().TbPiggyBankConfig.PiggyBankFeatureId);
    AddUnsavedParts(*this);
}

void PiggyBankComponent::Deserialize() {
    // This must precede CheckSpawn: with saveMaxTimes still 0, CanSave would be false and the
    // filling would not resume.
    AddUnsavedParts(*this);
    PiggyBankComponentSystem::CheckSpawn(*this);
}

void PiggyBankComponent::Verify() const {
    Restored::RequireComponents<WrapFeatureComponent>(*this);
    // Steps only add to the amount, so an infinity or a NaN from the save would persist until the
    // bank is emptied.
    Restored::Require(*this, std::isfinite(moneySaved), "holds an amount that is not finite");
}

namespace PiggyBankComponentSystem {

void Activate(PiggyBankComponent& self, int producerId, int level) {
    if (WrapFeatureComponentSystem::Activate(self.Require<WrapFeatureComponent>(), producerId, level)) StartSpawn(self);
}

void StartSpawn(PiggyBankComponent& self) {
    WrapRepeatedTimerSystem::Start(self.Require<WrapRepeatedTimer>(), TimerInvokeType::PiggyBankComponentSpawn,
                                   SecondsToMilliseconds(Config().TbPiggyBankConfig.PiggyBankInterval));
    EntityEventSystem::Publish(self.DomainScene(), PiggyBankSpawn{});
}

void StopSpawn(PiggyBankComponent& self) {
    WrapRepeatedTimerSystem::Stop(self.Require<WrapRepeatedTimer>());
    EntityEventSystem::Publish(self.DomainScene(), PiggyBankSpawn{});
}

void CheckSpawn(PiggyBankComponent& self) {
    if (self.Require<WrapFeatureComponent>().active && CanSave(self)) StartSpawn(self);
}

void Spawn(PiggyBankComponent& self) {
    self.moneySaved += GetAddValue(self);
    ++self.saveTimes;
    // The step is counted before the check. With a limit of 3, the third step makes saveTimes 3,
    // CanSave turns false and the timer stays stopped.
    StopSpawn(self);
    if (CanSave(self)) StartSpawn(self);
}

double GetAddValue(const PiggyBankComponent& /*self*/) {
    return IncomeOfSeconds(Config().TbPiggyBankConfig.RewardValue);
}

bool CanSave(const PiggyBankComponent& self) { return self.saveTimes < self.saveMaxTimes; }

float GetFillAmount(const PiggyBankComponent& self) {
    // Both counts are cast first, as 3 of 4 steps would give 0 in whole numbers and not 0.75.
    return static_cast<float>(self.saveTimes) / static_cast<float>(self.saveMaxTimes);
}

void TakeOutMoney(PiggyBankComponent& self) {
    self.saveTimes = 0;
    self.moneySaved = 0;
    StopSpawn(self);
    StartSpawn(self);
}

}  // namespace PiggyBankComponentSystem
}  // namespace game
