/*
 * Replaces much of the loaded tables with a small, fixed town whose numbers the tests can work out
 * by hand. Two worlds hold three production lines with five producers, linked by their ids, so a
 * change to one table has to fit the others. New worlds and producers start as copies of the first
 * loaded row, and fields not set here keep that row's values. Feature gates are put out of reach,
 * so a test turns on just those it needs.
 */
#include "tests/support/small_town.h"

namespace game {
namespace {

// Levels run from 1 to 30, and the feature gates ask for one more.
constexpr int kMaxLevel = 30;
// Ids of the rows in TbAvailable, which lines and producers refer to.
enum Wait { kNoWait = 1, kLineWait, kProducerWait };

void UseWorlds(Tables& tables) {
    DocWorld first = tables.TbWorld.DataList().at(0);
    first.Id = first.ProductionLineId = 1;
    first.NextProgress = 3;
    first.ProgressRewardIdList = {2};
    // Copied after the goal and the reward list are set, so both worlds have the goal 3 and the
    // reward at 2.
    DocWorld second = first;
    first.NextId = second.Id = 2;
    second.PreId = 1;
    second.ProductionLineId = 3;
    tables.TbWorld = MapTable<DocWorld>({first, second});
    tables.TbWorldProgressReward = MapTable<DocWorldProgressReward>(
        {{.Id = 2, .Progress = 2, .Reward = {.Type = ERewardType::Gem, .IntValue = 7}}});

    DocWorldConfig& terms = tables.TbWorldConfig;
    terms.WorldBaseMul = terms.WorldResetMul = terms.WorldResetBaseMul = 1;
    terms.WorldIdMul = terms.WorldResetTimesMul = 3;
    terms.WorldResetIdMul = 2;
}

void UseLines(Tables& tables) {
    // FirstChildId has to name the first producer that UseProducers puts on the line: 1, 3 and 5.
    std::vector<DocProductionLine> lines{
        {.Id = 1, .NextId = 2, .WorldId = 1, .FirstChildId = 1, .AvailableId = kNoWait},
        {.Id = 2,
         .PreId = 1,
         .WorldId = 1,
         .FirstChildId = 3,
         .UnlockCost = 25,
         .UnlockCostUnit = 3,
         .AvailableId = kLineWait},
        {.Id = 3, .WorldId = 2, .FirstChildId = 5, .UnlockCost = 2, .AvailableId = kNoWait},
    };
    for (DocProductionLine& line : lines) line.ProductionBaseTime = 1;
    tables.TbProductionLine = MapTable<DocProductionLine>(lines);
    tables.TbAvailable = MapTable<DocAvailable>({
        {.Id = kNoWait, .CostType = CurrencyType::Gem},
        {.Id = kLineWait, .CostTime = 2500, .CostType = CurrencyType::Gem, .Cost = 4},
        {.Id = kProducerWait, .CostTime = 5000, .CostType = CurrencyType::Gem, .Cost = 40, .CostReduce = 1},
    });
}

void UseProducers(Tables& tables) {
    std::vector<DocProducer> producers(5, tables.TbProducer.DataList().at(0));
    for (int id = 1; DocProducer & row : producers) {
        row.Id = row.Floor = id;
        // Producers are linked in pairs within a line: 2 follows 1 and 4 follows 3. A 0 stands for
        // no neighbour.
        row.PreId = id % 2 == 0 ? id - 1 : 0;
        row.NextId = id == 1 || id == 3 ? id + 1 : 0;
        row.WorldId = id < 5 ? 1 : 2;
        row.ProductionLineId = (id + 1) / 2;
        row.MaxLevel = kMaxLevel;
        row.MaxReset = row.ProductionActionCount = 2;
        // Three items for each producer with no overlap: producer 2 gets 4, 5 and 6.
        row.ItemIdList = {3 * id - 2, 3 * id - 1, 3 * id};
        row.AvailableId = id == 4 ? kProducerWait : kNoWait;
        ++id;
    }
    tables.TbProducer = MapTable<DocProducer>(producers);

    std::vector<DocProducerSpeed> speeds;
    // Speed is 1 up to level 9 and doubles from level 10, so a test can cross the step.
    for (int level = 1; level <= kMaxLevel; ++level) speeds.push_back({level, level < 10 ? 1.0f : 2.0f});
    tables.TbProducerSpeed = MapTable<DocProducerSpeed>(speeds);

    DocProducerConfig& terms = tables.TbProducerConfig;
    terms.ProducerStarInterval = terms.ResetGemCount = 10;
    terms.StarGemReward = 3;
    terms.RareItemRandom = 100;
    terms.ReplaceItemAddValue = 0.25f;
    terms.CoolDownDuration = 2000;
    terms.SpeedUpMulValue = 2.5f;
    terms.ProductionSpeedUpDuration = 1;
}

void UseEconomy(Tables& tables) {
    CommonConfig& terms = tables.TbCommonConfig;
    terms.FirstWorldId = terms.FixIncome = 1;
    terms.OriginMoney = 5;
    terms.BaseIncome = terms.BaseUpgradeCost = 2;
    terms.LevelIncomeMul = terms.FloorBalanceMul = 0.5f;
    terms.BaseIncomeMul = terms.RareItemHammerCountMul = 3;
    terms.BaseUnlockCost = 10;
    terms.BaseUnlockCostMul = 1.5f;
    terms.BaseUpgradeCostMul = 1.1f;
    terms.UnitResetBottomNumber = terms.RareItemHammerSpeedMul = 4;
    tables.TbOfflineRevenueConfig = {.OfflineRevenueCalDuration = 60,
                                     .OfflineRevenueMaxDuration = 3600,
                                     .OfflineRevenueMul = 10,
                                     .OfflineRevenueAdMul = 3};
}

}  // namespace

// Meant to run before a test's own changes, which would otherwise be overwritten.
void UseSmallTown(Tables& tables) {
    UseWorlds(tables);
    UseLines(tables);
    UseProducers(tables);
    UseEconomy(tables);
    for (const DocFeature& gate : tables.TbFeature.DataList()) {
        // Resets the row apart from its Id. The value 31 lies above the highest level, so
        // levelling alone does not open a gate.
        tables.TbFeature.Get(gate.Id) = {.Id = gate.Id, .ActiveId = 1, .ActiveValue = kMaxLevel + 1};
    }
}

}  // namespace game
