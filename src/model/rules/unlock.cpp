/*
 * Takes an owner through purchase, building and confirmation, each a component with a flag.
 * AddBuildSteps attaches them, and Unlock sets the first flag and registers the owner. StartAction
 * begins the wait, whose ticks reach the owner's handler and from there TickBuild. The wait ends
 * in Available, whether it ran out, had no length or was paid off. The price of skipping follows
 * the countdown's restTime and is worked out again as it ticks, not saved.
 */
#include "model/rules/unlock.h"

#include <algorithm>
#include <limits>

#include "config/config.h"
#include "core/serialization/restored.h"
#include "model/player/player_info.h"
#include "model/rules/config_id.h"

namespace game {

bool WrapUnlockComponentSystem::Unlock(WrapUnlockComponent& self, Entity& container) {
    if (!CanUnlock(self)) return false;
    self.isUnlock = true;
    // Comes after the guard, so that an owner is registered once.
    ConfigIdUnlockChildDictComponentSystem::AddToDict(GetUnlockChildDict(container), self.RequireParent());
    return true;
}

bool UnlockContext::CanUnlock(const WrapUnlockComponent& unlock, const CurrencyInfo& price) {
    return PlayerInfoComponentSystem::CanCost(PlayerOf(unlock), price) && WrapUnlockComponentSystem::CanUnlock(unlock);
}

bool UnlockContext::Unlock(WrapUnlockComponent& unlock, Entity& container, const CurrencyInfo& price) {
    if (!CanUnlock(unlock, price)) return false;
    WrapUnlockComponentSystem::Unlock(unlock, container);
    PlayerInfoComponentSystem::Cost(PlayerOf(unlock), price);
    return true;
}

void AvailableComponent::Awake(int availableId) {
    configId = availableId;
    // The countdown must exist before the price refresh below, which reads its restTime.
    actionTimer = WrapRepeatedRestTimerFactory::NewChild(*this);
    AvailableComponentSystem::InitCurrency(*this);
    AvailableComponentSystem::RefreshCurrencyCostByTime(*this);
}

void AvailableComponent::Deserialize() { AvailableComponentSystem::InitCurrency(*this); }

// A loaded countdown is not in the tree, so nothing else would stop it.
void AvailableComponent::Destroy() { AvailableComponentSystem::StopAction(*this); }

void AvailableComponent::Verify() const {
    // The other functions dereference the countdown without a test.
    if (!actionTimer) Restored::ThrowLacks(*this, "countdown");
    std::ignore = DocData();
}

const DocAvailable& AvailableComponent::DocData() const { return Config().TbAvailable.Get(configId); }

namespace AvailableComponentSystem {

float GetProgress(const AvailableComponent& self) {
    return WrapRepeatedRestTimerSystem::GetProgress(*self.actionTimer);
}

void InitCurrency(AvailableComponent& self) {
    const DocAvailable& row = self.DocData();
    self.currencyInfo = {.currencyType = row.CostType, .gemValue = row.Cost};
}

void RefreshCurrencyCostByTime(AvailableComponent& self) {
    constexpr std::int64_t kPriceStep = 60;  // milliseconds
    const DocAvailable& row = self.DocData();
    // Counts whole steps: with Cost 100, CostReduce 2 and CostTime 6000, a restTime of 5000 gives
    // 1000 / 60 = 16 steps and a price of 68. The product below is 64-bit, so a large reduction
    // cannot wrap before the clamp.
    const auto steps = static_cast<int>((row.CostTime - self.actionTimer->restTime) / kPriceStep);
    const std::int64_t price = row.Cost - std::int64_t{row.CostReduce} * steps;
    self.currencyInfo.gemValue = static_cast<int>(std::clamp<std::int64_t>(price, 0, std::numeric_limits<int>::max()));
}

void StartAction(AvailableComponent& self, int timerInvokeType) {
    const int wait = self.DocData().CostTime;
    if (wait <= 0) return Available(self);
    WrapRepeatedRestTimerSystem::Start(*self.actionTimer, timerInvokeType, wait, self.RequireParent());
}

void ContinueAction(AvailableComponent& self, int timerInvokeType) {
    if (self.DocData().CostTime <= 0) return Available(self);
    // The loaded countdown has no parent, so the owner is passed as the target. One that was never
    // started, or was stopped, stays idle.
    WrapRepeatedRestTimerSystem::ContinueWithTarget(*self.actionTimer, timerInvokeType, self.RequireParent());
}

bool Run(AvailableComponent& self) {
    if (!WrapRepeatedRestTimerSystem::Run(*self.actionTimer)) return false;
    Available(self);
    return true;
}

void StopAction(AvailableComponent& self) { WrapRepeatedRestTimerSystem::Stop(*self.actionTimer); }

void Available(AvailableComponent& self) {
    if (!CanAvailable(self)) return;
    self.isAvailable = true;
    // Needed when the wait is paid off, or the ticks would go on. After Run the countdown has
    // already stopped, and this does nothing.
    StopAction(self);
}

}  // namespace AvailableComponentSystem

bool AvailableContext::CanAvailableByCurrency(const AvailableComponent& available) {
    return PlayerInfoComponentSystem::CanCost(PlayerOf(available), available.currencyInfo) &&
           AvailableComponentSystem::CanAvailable(available);
}

bool AvailableContext::AvailableByCurrency(AvailableComponent& available) {
    if (!CanAvailableByCurrency(available)) return false;
    // Charges the price of the last refresh. The payment's handlers still see the step unfinished.
    PlayerInfoComponentSystem::Cost(PlayerOf(available), available.currencyInfo);
    AvailableComponentSystem::Available(available);
    return true;
}

namespace FeatureGroup {
namespace {

// Empty for an entity without that step.
template <class Step>
std::optional<bool> HasTaken(const Entity& entity, bool Step::* flag) {
    const Step* step = entity.GetComponent<Step>();
    return step ? std::optional(step->*flag) : std::nullopt;
}

}  // namespace

bool IsAvailable(const Entity& entity) {
    // The fallback decides what a missing step means: true lets it pass, false makes it required.
    // An entity with just a built AvailableComponent is available, but not manually available.
    return HasTaken(entity, &WrapUnlockComponent::isUnlock).value_or(true) &&
           HasTaken(entity, &AvailableComponent::isAvailable).value_or(false);
}

bool IsManualAvailable(const Entity& entity) {
    return HasTaken(entity, &WrapUnlockComponent::isUnlock).value_or(true) &&
           HasTaken(entity, &AvailableComponent::isAvailable).value_or(true) &&
           HasTaken(entity, &ManualAvailableComponent::isManualAvailable).value_or(false);
}

}  // namespace FeatureGroup

void AddBuildSteps(Entity& owner, int availableId) {
    owner.AddComponent<WrapUnlockComponent>();
    owner.AddComponent<AvailableComponent>(availableId);
    owner.AddComponent<ManualAvailableComponent>();
}

bool TickBuild(Entity& owner) {
    auto& build = owner.Require<AvailableComponent>();
    // Priced before the tick, so the first tick still shows the full cost and the price trails the
    // countdown by one tick.
    AvailableComponentSystem::RefreshCurrencyCostByTime(build);
    return AvailableComponentSystem::Run(build);
}

}  // namespace game
