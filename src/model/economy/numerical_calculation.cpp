// Which steps are float and which double, and their order, decide the last digit of a price. Keep them as they are.
#include "model/economy/numerical_calculation.h"

#include <algorithm>
#include <cmath>

#include "config/config.h"
#include "model/economy/feature_effects.h"
#include "model/rules/level.h"
#include "model/world/item.h"
#include "model/world/producer_component.h"
#include "model/world/production_line.h"
#include "model/world/production_list.h"
#include "model/world/world_component.h"

namespace game {
namespace {

using namespace FeatureEffects;

// The opening minutes are paced by hand.
constexpr double kFirstLevelUpCost = 60;
// Stands in for BaseUpgradeCostMul in each level-up of the first producer that is not at level 1.
constexpr double kFirstProducerUpgradeCostMul = 4;
// A flat price: neither the floor formula nor the world multiplier touches it.
constexpr double kSecondProducerUnlockCost = 2000;

const EntityScene& TheScene() { return NumericalCalculationComponent::Instance().DomainScene(); }

double Power(double base, int exponent) { return std::pow(base, exponent); }

double WorldMul(const Producer& producer) { return WorldSystem::GetMulValue(ProducerSystem::GetWorld(producer)); }

// Null both when nothing is in production and when the item is not rare, so callers need just one
// test.
const RareItemComponent* RareItemInProduction(const Producer& producer) {
    return producer.productionItem ? producer.productionItem->GetComponent<RareItemComponent>() : nullptr;
}

// The two sums are added, not multiplied: 0.5 for all lines and 0.25 for this one give 1.75.
// Without research the factor is 1.
float ResearchFactor(const Producer& producer, ResearchItemType ofAllLines, ResearchItemType ofOneLine) {
    const World& world = ProducerSystem::GetWorld(producer);
    const int lineId = ConfigIdOf(ProducerSystem::GetProductionLine(producer));
    return ResearchSum(world, ofAllLines) + 1 + ResearchSum(world, ofOneLine, lineId);
}

// The floor raises income by a power and the level by a straight line; FixIncome is added last and
// is not scaled by either. With BaseIncome 2, LevelIncomeMul 0.5, BaseIncomeMul 1 and FixIncome 0,
// floor 3 at level 5 gives 4 * 4 = 16.
double BaseIncomeOf(const Producer& producer) {
    const CommonConfig& terms = Config().TbCommonConfig;
    const double ofFloor = Power(terms.BaseIncome, producer.DocData().Floor - 1);
    const float ofLevel = terms.BaseIncome + terms.LevelIncomeMul * static_cast<float>(LevelOf(producer) - 1);
    return ofFloor * ofLevel * terms.BaseIncomeMul + terms.FixIncome;
}

}  // namespace

namespace NumericalCalculationComponentProducerSystem {

double GetProducerIncome(const Producer& producer) {
    const EntityScene& scene = producer.DomainScene();
    double income = GetProducerResetMulValue(producer) * BaseIncomeOf(producer);
    income *= ProductionListComponentSystem::GetTotalPriceIncrease(producer.Require<ProductionListComponent>());
    // The rare item works on the income so far, so research, boosts and the world multiplier come
    // on top of it.
    if (const auto* rare = RareItemInProduction(producer)) RareItemComponentSystem::SetIncomeMul(*rare, income);
    // Achievements join the research factor before the multiplication: 1.5 and 0.5 make 2, not
    // 2.25. Research is read from the producer's own world, achievements from the current one.
    income *= ResearchFactor(producer, ResearchItemType::ThePriceOfAllTheItems, ResearchItemType::ProductionLinePrice) +
              AchievementPriceSum(*CurrentWorldOf(scene));
    // From here on the factors multiply, so 2 from the side bar and 2 from the profit boost make
    // 4.
    income *= SideBarFactor(scene, ESideBarAdType::DoubleIncome);
    income *= ProfitBoostFactor(scene);
    income *= WorldMul(producer);
    return income * SelectiveIncomeFactor(producer);
}

double GetProducerUnlockCost(const Producer& producer) {
    const DocProducer& row = producer.DocData();
    if (row.Id == kSecondProducerId) return kSecondProducerUnlockCost;
    const CommonConfig& terms = Config().TbCommonConfig;
    // Floor 1 leaves BaseUnlockCostMul as it is, and each further floor adds FloorBalanceMul of
    // it: with 0.5, floor 3 doubles it.
    const float balance = terms.BaseUnlockCostMul * (terms.FloorBalanceMul * static_cast<float>(row.Floor - 1) + 1);
    // In the default rounding mode nearbyint takes halves to the even number: 2.5 becomes 2 and
    // 3.5 becomes 4.
    return std::nearbyint(WorldMul(producer) * (Power(terms.BaseUnlockCost, row.Floor + 1) * balance));
}

double GetProducerLevelUpCost(const Producer& producer) {
    const DocProducer& row = producer.DocData();
    const int level = LevelOf(producer);
    const bool isFirst = row.Id == kFirstProducerId;
    // This first step skips the reset and world multipliers as well as the formula.
    if (isFirst && level == 1) return kFirstLevelUpCost;
    const CommonConfig& terms = Config().TbCommonConfig;
    const double factor = isFirst ? kFirstProducerUpgradeCostMul : terms.BaseUpgradeCostMul;
    // The floor counts twice, as exponent and as factor. With BaseUpgradeCost 10, floor 2, level 3
    // and factor 4, the cost is 100 * 2 * 3 * 4 = 2400 before the reset and world multipliers.
    const double cost = Power(terms.BaseUpgradeCost, row.Floor) * row.Floor * level * factor;
    return std::nearbyint(WorldMul(producer) * (GetProducerResetMulValue(producer) * cost));
}

double GetProducerResetMulValue(const Producer& producer) {
    // Scales income and level-up cost alike. A producer never reset gives 1; a base of 2 after
    // three resets gives 8.
    return Power(Config().TbCommonConfig.UnitResetBottomNumber, ResetCountOf(producer));
}

int GetProducerResetGemCost(const Producer& producer) {
    // The row is that of the coming reset: after two resets, row 3 is read.
    return Config().TbProducerReset.Get(ResetCountOf(producer) + 1).ResetCost;
}

double GetTotalIncomeInSecondPerWorld(const World& world) {
    double total = 0;
    for (const Producer* producer : UnlockedProducersOf(world)) {
        if (!producer->Require<ManualAvailableComponent>().isManualAvailable) continue;
        // Counts one sale for each full cycle: 30 money over a cycle of 6 seconds adds 5 a second.
        total += GetProducerIncome(*producer) /
                 NumericalCalculationComponentProducerOperatorSystem::GetAProductFinishTime(*producer);
    }
    return total;
}

double GetTotalIncomeInSecond() {
    double total = 0;
    for (const World* world : UnlockedMembersOf<World>(TheScene().Require<WorldComponent>())) {
        total += GetTotalIncomeInSecondPerWorld(*world);
    }
    return total;
}

int GetRareItemAddRandom() {
    // The cast drops a fraction, so a sum of 2.9 counts as 2 points.
    return static_cast<int>(ResearchSum(*CurrentWorldOf(TheScene()), ResearchItemType::TheProbabilityOfAnItemFlashing));
}

float GetCustomerSpeed() {
    // Uses the current world's research, while GetConveyorSpeed below takes that of the world it
    // is given.
    const float research = ResearchSum(*CurrentWorldOf(TheScene()), ResearchItemType::MinecarSpeedUp) + 1;
    return research * static_cast<float>(Config().TbCommonConfig.CustomerSpeed) *
           SideBarFactor(TheScene(), ESideBarAdType::DoubleSpeed);
}

float GetConveyorSpeed(const World& world) {
    const float research = ResearchSum(world, ResearchItemType::MinecarSpeedUp) + 1;
    return Config().TbCommonConfig.TransportConveyorBaseSpeed * research *
           SideBarFactor(world.DomainScene(), ESideBarAdType::DoubleSpeed);
}

}  // namespace NumericalCalculationComponentProducerSystem

namespace NumericalCalculationComponentProducerOperatorSystem {

float GetProductionSpeed(const Producer& producer) {
    float speed = Config().TbProducerSpeed.Get(LevelOf(producer)).Speed;
    // The rare item changes the table speed before the gift and research factors are applied.
    if (const auto* rare = RareItemInProduction(producer)) RareItemComponentSystem::SetSpeedUp(*rare, speed);
    speed *= GiftSpeedSum(producer.DomainScene()) + 1;
    return speed * ResearchFactor(producer, ResearchItemType::TheProductionSpeedOfAllItems,
                                  ResearchItemType::ProductionLineSpeed);
}

float GetProductionOnceTime(const Producer& producer) {
    // Speed divides the base time, so 6 seconds at speed 1.5 take 4.
    return ProducerSystem::GetProductionLine(producer).DocData().ProductionBaseTime / GetProductionSpeed(producer);
}

int GetAProductMaxCount(const Producer& producer) {
    int count = producer.DocData().ProductionActionCount;
    if (const auto* rare = RareItemInProduction(producer)) RareItemComponentSystem::SetCountMul(*rare, count);
    // A selective boost's count replaces even the one a rare item has changed. The floor of 1
    // keeps a cycle from having no actions, and so from taking no time when income is divided by
    // it.
    return std::max(SelectiveActionCount(producer).value_or(count), 1);
}

float GetAProductFinishTime(const Producer& producer) {
    return GetProductionOnceTime(producer) * static_cast<float>(GetAProductMaxCount(producer));
}

int GetProducerItemStackALayerMaxCount(const Producer&) {
    return Config().TbProducerConfig.ProducerItemStackALayerMaxCountBase;
}

int GetProducerItemStackMaxLayerCountBase(const Producer& producer) {
    // Each star allows one more layer.
    return Config().TbProducerConfig.ProducerItemStackMaxLayerCountBase + ProducerSystem::GetStar(producer);
}

}  // namespace NumericalCalculationComponentProducerOperatorSystem
}  // namespace game
