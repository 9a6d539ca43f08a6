/*
 * Prices and carries out the replacement of a producer's item, deals the cards for choosing one,
 * and checks a restored list. Paid and free replacements share AdReplace, which updates the list
 * before it tells the view and the listeners.
 */
#include "model/world/production_list.h"

#include <cmath>

#include "config/config.h"
#include "core/serialization/restored.h"
#include "features/feature_parts.h"
#include "model/player/player_info.h"
#include "model/presentation_hooks.h"
#include "model/world/producer.h"
#include "model/world/publish.h"

namespace game {

void ProductionListComponent::Verify() const {
    const float factor = ProductionListComponentSystem::GetTotalPriceIncrease(*this);
    // The sum is tested, not its parts: 1 and -0.5 pass as 0.5, while NaN and infinity fail.
    Restored::Require(*this, std::isfinite(factor) && factor > 0, "has an impossible price factor");
    std::ignore = Config().TbItem.Get(itemId);
}

float ProductionListComponent::AddValue() { return Config().TbProducerConfig.ReplaceItemAddValue; }

namespace ProductionListComponentSystem {

CurrencyInfo GetReplaceCost(const ProductionListComponent& self) {
    constexpr int kGemsPerEarlierReplacement = 2;
    // After 0, 1 and 3 replacements the next costs 0, 2 and 6 gems. Free ones count too.
    return CurrencyInfo::Gems(kGemsPerEarlierReplacement * self.replaceTimes);
}

bool CanReplace(const ProductionListComponent& self) {
    return IsNeverReplace(self) || PlayerInfoComponentSystem::CanCost(PlayerOf(self), GetReplaceCost(self));
}

void Replace(ProductionListComponent& self, int itemId) {
    if (!CanReplace(self)) return;
    // Has to come before AdReplace, which raises replaceTimes and with it the price.
    PlayerInfoComponentSystem::Cost(PlayerOf(self), GetReplaceCost(self));
    AdReplace(self, itemId);
}

void AdReplace(ProductionListComponent& self, int itemId) {
    self.itemReplacePriceIncrease += ProductionListComponent::AddValue();
    self.itemId = itemId;
    ++self.replaceTimes;
    auto& producer = self.RequireParent<Producer>();
    // The new item is already set, so the restarted cycle can use it.
    Present(&PresentationHooks::restartProduction, producer);
    PublishAbout<ProducerReplaceItemEvent>(producer);
}

void GenRandomChooseItemInfo(ProductionListComponent& self) {
    self.tempProducerChooseItemInfoList.clear();
    // Works on a copy, because drawing shrinks the list until it is empty.
    for (std::vector<int> left = self.RequireParent<Producer>().DocData().ItemIdList; !left.empty();) {
        self.tempProducerChooseItemInfoList.push_back({.itemId = TakeAtRandom(left)});
    }
}

}  // namespace ProductionListComponentSystem
}  // namespace game
