/*
 * Sells timed price boosts for gems and runs the one timer that all offers share. A purchase takes
 * its seconds and price from the offer's config row, pays, and starts or extends actionTimer;
 * GetValue gives the raised factor for as long as that timer is set. The boost ends in
 * FinishAction, reached from the timer's callback or, after a load, from ContinueAction.
 */
#include "features/store/profit_boost.h"

#include <tuple>

#include "config/config.h"
#include "core/serialization/restored.h"
#include "features/boosts/timed_boost.h"
#include "features/feature_parts.h"
#include "model/rules/config_id.h"

namespace game {
namespace {

constexpr int kBoostedPriceFactor = 2;

}  // namespace

void ProfitBoostPurchaseItem::Awake(int id) {
    configId = id;
    AddComponent<ConfigIdComponent>(id);
}

void ProfitBoostPurchaseItem::Verify() const {
    Restored::RequireComponents<ConfigIdComponent>(*this);
    std::ignore = DocData();
}

const DocProfitBoost& ProfitBoostPurchaseItem::DocData() const { return Config().TbProfitBoost.Get(configId); }

namespace ProfitBoostPurchaseItemSystem {

bool CanPurchase(const ProfitBoostPurchaseItem& self) { return CanPayGems(self, self.DocData().Price); }

int GetRewardValue(const ProfitBoostPurchaseItem& self) { return self.DocData().RewardSet.GetFirstReward().IntValue; }

bool Purchase(ProfitBoostPurchaseItem& self) {
    return ProfitBoostComponentSystem::Purchase(self.RequireParent<ProfitBoostComponent>(), self);
}

}  // namespace ProfitBoostPurchaseItemSystem

void ProfitBoostComponent::Awake() {
    actionTimer = WrapRepeatedRestTimerFactory::NewChild(*this);
    auto& registry = AddComponent<ConfigIdChildDictComponent>();
    for (const DocProfitBoost& row : Config().TbProfitBoost.DataList()) {
        ConfigIdChildDictComponentSystem::AddToDict<ProfitBoostPurchaseItem>(registry, *this, row.Id);
    }
}

void ProfitBoostComponent::Deserialize() {
    // The timer is bound first, because ContinueAction works on it at once and may already finish
    // the boost.
    BindToChild(*this, actionTimer);
    ProfitBoostComponentSystem::ContinueAction(*this);
}

void ProfitBoostComponent::Verify() const {
    Restored::RequireChildren<WrapRepeatedRestTimer>(*this);
    Restored::RequireRegistry(*this);
}

namespace ProfitBoostComponentSystem {

// Only the timer counts, not which offer was bought or how many: two purchases in a row still give
// a factor of 2, not 4.
int GetValue(const ProfitBoostComponent& self) { return self.actionTimer->hasTimer ? kBoostedPriceFactor : 1; }

bool Purchase(ProfitBoostComponent& self, const ProfitBoostPurchaseItem& offer) {
    const int seconds = ProfitBoostPurchaseItemSystem::GetRewardValue(offer);
    // The duration is tested before PayGems, so an offer without seconds returns before any gems
    // are taken.
    if (seconds <= 0 || !PayGems(self, offer.DocData().Price)) return false;
    // The start event goes out only when StartOrExtendEffect returns true, but the purchase has
    // succeeded either way, since the gems are paid.
    if (StartOrExtendEffect(*self.actionTimer, TimerInvokeType::StoreProfitBoostAction, seconds)) {
        EntityEventSystem::Publish(self.DomainScene(), ProfitBoostStartActionEvent{});
    }
    return true;
}

void FinishAction(ProfitBoostComponent& self) {
    WrapRepeatedRestTimerSystem::Finish(*self.actionTimer);
    // Published after the timer is finished, so that listeners work out prices from the state
    // after the boost.
    EntityEventSystem::Publish(self.DomainScene(), ProfitBoostStopActionEvent{});
}

void ContinueAction(ProfitBoostComponent& self) {
    if (WrapRepeatedRestTimerSystem::IsExpired(*self.actionTimer)) {
        FinishAction(self);
    } else {
        WrapRepeatedRestTimerSystem::Continue(*self.actionTimer, TimerInvokeType::StoreProfitBoostAction);
    }
}

}  // namespace ProfitBoostComponentSystem

void ProfitBoostComponentActionTimer(ProfitBoostComponent& boost) {
    if (WrapRepeatedRestTimerSystem::Run(*boost.actionTimer)) ProfitBoostComponentSystem::FinishAction(boost);
}

}  // namespace game
