// The economy: every income, price and rate, worked out afresh from the tables, the model and the running effects.
#pragma once

#include "core/entity/entity.h"

namespace game {

struct Producer;
struct World;

// Holds nothing. It is how the sums that concern no one entity find the game, and they throw until it is added.
struct NumericalCalculationComponent final : Entity, HasInstance<NumericalCalculationComponent> {
    void Awake() { SetInstance(); }
};

namespace NumericalCalculationComponentProducerSystem {

// What one sale pays, not rounded. Throws for a producer that has not been bought.
[[nodiscard]] double GetProducerIncome(const Producer& producer);
[[nodiscard]] double GetProducerUnlockCost(const Producer& producer);
[[nodiscard]] double GetProducerLevelUpCost(const Producer& producer);
[[nodiscard]] double GetProducerResetMulValue(const Producer& producer);
[[nodiscard]] int GetProducerResetGemCost(const Producer& producer);

// Of the confirmed producers.
[[nodiscard]] double GetTotalIncomeInSecondPerWorld(const World& world);
[[nodiscard]] double GetTotalIncomeInSecond();

// Percentage points on the chance of a rare item.
[[nodiscard]] int GetRareItemAddRandom();
[[nodiscard]] inline int GetResearchAddCustomer() { return 0; }
// World units a second.
[[nodiscard]] float GetCustomerSpeed();
[[nodiscard]] float GetConveyorSpeed(const World& world);

}  // namespace NumericalCalculationComponentProducerSystem

namespace NumericalCalculationComponentProducerOperatorSystem {

[[nodiscard]] float GetProductionSpeed(const Producer& producer);
// Seconds an action, actions a cycle, and seconds a cycle.
[[nodiscard]] float GetProductionOnceTime(const Producer& producer);
[[nodiscard]] int GetAProductMaxCount(const Producer& producer);
[[nodiscard]] float GetAProductFinishTime(const Producer& producer);

// The workbench's stack: items a layer, and layers.
[[nodiscard]] int GetProducerItemStackALayerMaxCount(const Producer& producer);
[[nodiscard]] int GetProducerItemStackMaxLayerCountBase(const Producer& producer);

}  // namespace NumericalCalculationComponentProducerOperatorSystem
}  // namespace game
