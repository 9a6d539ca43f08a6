// Rows of achievements and research.
#pragma once

#include <string>

#include "config/row.h"
#include "config/rows/common.h"

namespace game {

enum class AchievementItemType { TheProductionSpeedOfAllItems = 0, ThePriceOfAllTheItems = 1, CustomerIncrease = 2 };

enum class ResearchPageType { One = 0, Two = 1 };

enum class ResearchItemType {
    TheProbabilityOfAnItemFlashing = 0,  // percentage points on the chance of a rare item
    ThePriceOfAllTheItems = 1,
    TheProductionSpeedOfAllItems = 2,
    ProductionLinePrice = 3,
    ProductionLineSpeed = 4,
    MinecarSpeedUp = 5,  // the customers' walking speed
};

struct DocAchievement {
    int Id = 0;
    int PreId = 0;  // unused
    int NextId = 0;
    AchievementItemType Type{};
    std::string Title;            // text key
    std::string Desc;             // text key
    double AchievementPoint = 0;  // sale money to collect
    int Condition = 0;
    float RewardValue = 0;  // added to the price factor

    TABLE_ROW("DocAchievement", Id, PreId, NextId, Type, Title, Desc, AchievementPoint, Condition, RewardValue)
};

struct DocAchievementConfig {
    int AchievementFeatureId = 0;

    TABLE_ROW("DocAchievementConfig", AchievementFeatureId)
};

struct DocResearch {
    int Id = 0;
    int Page1Id = 0;
    int Page2Id = 0;  // unused

    TABLE_ROW("DocResearch", Id, Page1Id, Page2Id)
};

struct DocResearchPage {
    int Id = 0;
    ResearchPageType Type{};
    int ItemStartId = 0;
    int ItemEndId = 0;  // inclusive

    TABLE_ROW("DocResearchPage", Id, Type, ItemStartId, ItemEndId)
};

struct DocResearchItem {
    int Id = 0;
    std::string Title;  // text key
    std::string Desc;   // text key
    ResearchItemType Type{};
    CurrencyType CostType{};
    double Cost = 0;
    int CostGem = 0;
    int Condition = 0;  // the line's id for the two kinds that act on one line, else 0
    float AddValue = 0;
    std::string IconPath;

    TABLE_ROW("DocResearchItem", Id, Title, Desc, Type, CostType, Cost, CostGem, Condition, AddValue, IconPath)
};

struct DocResearchConfig {
    int ResearchFeatureId = 0;
    int ResearchAddOptionFeatureId = 0;  // research for an advertisement

    TABLE_ROW("DocResearchConfig", ResearchFeatureId, ResearchAddOptionFeatureId)
};

}  // namespace game
