// What a bought producer makes, and the price bonuses that came with choosing and replacing it.
#pragma once

#include <vector>

#include "core/serialization/archive.h"
#include "model/player/currency_info.h"

namespace game {

// One card of the item choice.
struct ProduceChooseItemInfo {
    int itemId = 0;
    float itemPriceIncrease = 0;
};

struct ProductionListComponent final : Entity, ISerializeToEntity {
    void Awake(int firstItemId) { itemId = firstItemId; }
    void Members(Archive& archive) {
        archive(componentsDB, itemId, childrenDB, Id, chosenItemPriceIncrease, replaceTimes, itemReplacePriceIncrease);
    }
    void Verify() const;
    // What each replacement adds to the price factor.
    [[nodiscard]] static float AddValue();

    int itemId = 0;
    float chosenItemPriceIncrease = 0;
    int replaceTimes = 0;
    float itemReplacePriceIncrease = 1;
    std::vector<ProduceChooseItemInfo> tempProducerChooseItemInfoList;
};

namespace ProductionListComponentSystem {

[[nodiscard]] inline int GetItemId(const ProductionListComponent& self) { return self.itemId; }
[[nodiscard]] inline bool IsNeverReplace(const ProductionListComponent& self) { return self.replaceTimes <= 0; }
// The list's factor on the income: 1 for a new one.
[[nodiscard]] inline float GetTotalPriceIncrease(const ProductionListComponent& self) {
    return self.itemReplacePriceIncrease + self.chosenItemPriceIncrease;
}

// The first replacement is free.
[[nodiscard]] CurrencyInfo GetReplaceCost(const ProductionListComponent& self);
[[nodiscard]] bool CanReplace(const ProductionListComponent& self);
void Replace(ProductionListComponent& self, int itemId);
// Without price or test.
void AdReplace(ProductionListComponent& self, int itemId);

// Deals a fresh card for each of the producer's items, in random order and without a bonus yet.
void GenRandomChooseItemInfo(ProductionListComponent& self);

}  // namespace ProductionListComponentSystem
}  // namespace game
