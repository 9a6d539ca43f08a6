// Rows of the worlds and of the earnings during an absence.
#pragma once

#include <string>
#include <vector>

#include "config/row.h"
#include "config/rows/common.h"
#include "config/rows/store.h"

namespace game {

struct DocWorld {
    int Id = 0;  // numbers the worlds from 1
    int PreId = 0;
    int NextId = 0;
    std::string Path;          // template
    int ProductionLineId = 0;  // first line
    int ResearchId = 0;
    int AchievementId = 0;  // first achievement
    int NextProgress = 0;   // progress at which the next world is offered
    std::vector<int> ProgressRewardIdList;

    TABLE_ROW("WorldConfig.DocWorld", Id, PreId, NextId, Path, ProductionLineId, ResearchId, AchievementId,
              NextProgress, ProgressRewardIdList)
};

struct DocWorldConfig {
    // The terms of the world multiplier's power of ten.
    int WorldBaseMul = 0;
    int WorldIdMul = 0;
    int WorldResetMul = 0;
    // The terms of the world reset price's power of ten.
    int WorldResetBaseMul = 0;
    int WorldResetIdMul = 0;
    int WorldResetTimesMul = 0;

    int WorldProgressFeatureId = 0;
    int ProducerPeopleCount = 0;        // longest queue
    float CustomerCountPercentage = 0;  // unused
    int PedestrianMaxCount = 0;
    DocVector3 PedestrianPositionOffset;
    int IllustratedGemReward = 0;  // gems for an entry of the collection book

    TABLE_ROW("WorldConfig.DocWorldConfig", WorldBaseMul, WorldIdMul, WorldResetMul, WorldResetBaseMul, WorldResetIdMul,
              WorldResetTimesMul, WorldProgressFeatureId, ProducerPeopleCount, CustomerCountPercentage,
              PedestrianMaxCount, PedestrianPositionOffset, IllustratedGemReward)
};

struct DocWorldProgressReward {
    int Id = 0;
    int Progress = 0;
    DocReward Reward;

    TABLE_ROW("WorldConfig.DocWorldProgressReward", Id, Progress, Reward)
};

struct OfflineRevenueConfig {
    int OfflineRevenueCalDuration = 0;  // seconds of absence a paid step
    int OfflineRevenueMaxDuration = 0;  // seconds of absence that count at most
    int OfflineRevenueMul = 0;          // seconds of income a step
    int OfflineRevenueAdMul = 0;

    TABLE_ROW("OfflineRevenueConfig", OfflineRevenueCalDuration, OfflineRevenueMaxDuration, OfflineRevenueMul,
              OfflineRevenueAdMul)
};

}  // namespace game
