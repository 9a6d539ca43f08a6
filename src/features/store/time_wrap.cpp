/*
 * Sells money for gems, worth the income of the number of seconds in the offer's config row. The
 * component makes one offer for each row, and an offer finds its row again through its
 * ConfigIdComponent. A purchase pays out at once, so no timer or running effect has to be restored
 * after a load.
 */
#include "features/store/time_wrap.h"

#include <tuple>

#include "config/config.h"
#include "core/serialization/restored.h"
#include "features/feature_parts.h"
#include "model/player/player_info.h"
#include "model/rules/config_id.h"

namespace game {

void TimeWrapPurchaseItem::Awake(int id) { AddComponent<ConfigIdComponent>(id); }

void TimeWrapPurchaseItem::Verify() const { std::ignore = Config().TbTimeWrap.Get(Restored::ConfigId(*this)); }

const DocTimeWrap& TimeWrapPurchaseItem::DocData() const { return Config().TbTimeWrap.Get(ConfigIdOf(*this)); }

namespace TimeWrapPurchaseItemSystem {

bool CanPurchase(const TimeWrapPurchaseItem& self) { return CanPayGems(self, self.DocData().Price); }

double GetRewardValue(const TimeWrapPurchaseItem& self) {
    return IncomeOfSeconds(self.DocData().RewardSet.GetFirstReward().IntValue);
}

bool Purchase(TimeWrapPurchaseItem& self) {
    // Worked out before the gems go, so the player gets the income as it stood before the payment.
    const double reward = GetRewardValue(self);
    if (!PayGems(self, self.DocData().Price)) return false;
    PlayerOf(self).AddMoney(reward);
    return true;
}

}  // namespace TimeWrapPurchaseItemSystem

void TimeWrapComponent::Awake() {
    auto& registry = AddComponent<ConfigIdChildDictComponent>();
    for (const DocTimeWrap& row : Config().TbTimeWrap.DataList()) {
        ConfigIdChildDictComponentSystem::AddToDict<TimeWrapPurchaseItem>(registry, *this, row.Id);
    }
}

void TimeWrapComponent::Verify() const { Restored::RequireRegistry(*this); }

}  // namespace game
