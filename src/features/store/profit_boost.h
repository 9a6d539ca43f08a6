// The store's profit boosts: gems buy a while of doubled prices. Unlike other boosts, one can run out while the game
// is closed.
#pragma once

#include "config/rows/store.h"
#include "core/serialization/archive.h"
#include "model/rules/config_id.h"
#include "model/rules/rest_timer.h"

namespace game {

struct ProfitBoostStartActionEvent {};
struct ProfitBoostStopActionEvent {};

struct ProfitBoostPurchaseItem final : Entity, ISerializeToEntity {
    void Awake(int id);
    void Members(Archive& archive) { archive(componentsDB, configId, childrenDB, Id); }
    void Verify() const;
    [[nodiscard]] const DocProfitBoost& DocData() const;

    int configId = 0;
};

namespace ProfitBoostPurchaseItemSystem {

[[nodiscard]] bool CanPurchase(const ProfitBoostPurchaseItem& self);
// Seconds.
[[nodiscard]] int GetRewardValue(const ProfitBoostPurchaseItem& self);
bool Purchase(ProfitBoostPurchaseItem& self);

}  // namespace ProfitBoostPurchaseItemSystem

// Its ProfitBoostPurchaseItem children are the offers, in table order.
struct ProfitBoostComponent final : Entity, ISerializeToEntity {
    void Awake();
    void Deserialize();
    void Members(Archive& archive) { archive(componentsDB, actionTimer, childrenDB, Id); }
    void Verify() const;

    Owned<WrapRepeatedRestTimer> actionTimer;
};

namespace ProfitBoostComponentSystem {

// The factor on every item's price.
[[nodiscard]] int GetValue(const ProfitBoostComponent& self);
// Starts the boost or lengthens it. False, with nothing paid, when gems are short or the offer has no duration.
bool Purchase(ProfitBoostComponent& self, const ProfitBoostPurchaseItem& offer);
void FinishAction(ProfitBoostComponent& self);
// After a load: all the saved time is left until the device clock passes the finish time, and then none.
void ContinueAction(ProfitBoostComponent& self);
using game::GetChildDict;

}  // namespace ProfitBoostComponentSystem

void ProfitBoostComponentActionTimer(ProfitBoostComponent& boost);

}  // namespace game
