// The item of one production cycle, and the producer's roll that now and then makes it a rare one. None is saved.
#pragma once

#include <vector>

#include "model/rules/counters.h"
#include "model/rules/timers.h"

namespace game {

struct DocItem;
struct Producer;

struct Item final : Entity {
    void Awake(int itemId);
    [[nodiscard]] const DocItem& DocData() const;

    int configId = 0;
    double price = 0;  // the income when it was made, which is not what its sale pays
    Ref<Producer> parentProducer;
};

namespace ItemSystem {

inline void SetPrice(Item& self, double value) { self.price = value; }
// What selling it pays: its producer's income at this moment.
[[nodiscard]] double OnSale(const Item& self);

}  // namespace ItemSystem

struct ReplaceableItemComponent final : Entity {
    float addValue = 0.2f;
};

// Marks an item as rare. Its factors hold for the producer while the item is in production.
struct RareItemComponent final : Entity {
    void Awake();

    int incomeMul = 2;
    int speedUp = 1;
    int countMul = 1;
};

namespace RareItemComponentSystem {

inline void SetIncomeMul(const RareItemComponent& self, double& income) { income *= self.incomeMul; }
inline void SetSpeedUp(const RareItemComponent& self, float& speed) { speed *= static_cast<float>(self.speedUp); }
inline void SetCountMul(const RareItemComponent& self, int& count) { count *= self.countMul; }

}  // namespace RareItemComponentSystem

struct ProducerRareItemComponent final : Entity {
    void Awake();

    Owned<WrapCoolDownComponent> coolDownComponent;
    std::int64_t coolDownDuration = 0;  // milliseconds
    Owned<WrapRandomChooseList> randomChooseList;
    int random = 0;  // percent, before research
};

namespace ProducerRareItemComponentSystem {

inline constexpr int kNoRareItem = -1;

void OnInitialize(ProducerRareItemComponent& self, const std::vector<int>& itemIds);
void StartCoolDown(ProducerRareItemComponent& self);
// One of the producer's other items, or kNoRareItem.
[[nodiscard]] int GenRareItemId(ProducerRareItemComponent& self);

}  // namespace ProducerRareItemComponentSystem
}  // namespace game
