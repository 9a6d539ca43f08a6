// The store's time warps: gems buy, at once, what the town would earn in a while.
#pragma once

#include "config/rows/store.h"
#include "core/serialization/archive.h"
#include "model/rules/config_id.h"

namespace game {

struct TimeWrapPurchaseItem final : Entity, ISerializeToEntity {
    void Awake(int id);
    void Members(Archive& archive) { archive(componentsDB, childrenDB, Id); }
    void Verify() const;
    [[nodiscard]] const DocTimeWrap& DocData() const;
};

namespace TimeWrapPurchaseItemSystem {

[[nodiscard]] bool CanPurchase(const TimeWrapPurchaseItem& self);
// The money, at the present income with every boost that runs.
[[nodiscard]] double GetRewardValue(const TimeWrapPurchaseItem& self);
bool Purchase(TimeWrapPurchaseItem& self);

}  // namespace TimeWrapPurchaseItemSystem

// Its children are the offers, in table order.
struct TimeWrapComponent final : Entity, ISerializeToEntity {
    void Awake();
    void Members(Archive& archive) { archive(componentsDB, childrenDB, Id); }
    void Verify() const;
};

namespace TimeWrapComponentSystem {

using game::GetChildDict;

}  // namespace TimeWrapComponentSystem
}  // namespace game
