// Rows of the production side: producers, their lines and items, build waits and feature gates.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "config/row.h"
#include "config/rows/common.h"

namespace game {

struct DocProducer {
    int Id = 0;     // ascends along the game
    int PreId = 0;  // neighbours in the line; an id without a row ends the chain
    int NextId = 0;
    int WorldId = 0;
    int ProductionLineId = 0;
    bool TailRotate = false;  // unused
    bool NeedChooseCard = false;
    int Floor = 0;  // tier in the price and income formulas
    int MaxLevel = 0;
    int MaxReset = 0;  // 0 or less is no limit
    std::vector<int> ItemIdList;
    std::vector<int> LevelList;  // levels that offer two levels for an advertisement
    int AvailableId = 0;
    std::string Path;              // template
    std::string UnlockAvatarPath;  // sprite
    std::string Title;             // text key
    std::string Desc;              // text key
    int PeopleId = 0;              // the operator
    std::string ProductionAnimName;
    int ProductionActionCount = 0;  // actions an item
    int BagRackPlacePointIndexX = 0;
    int BagRackPlacePointIndexY = 0;
    int WorkStationId = 0;

    TABLE_ROW("DocProducer", Id, PreId, NextId, WorldId, ProductionLineId, TailRotate, NeedChooseCard, Floor, MaxLevel,
              MaxReset, ItemIdList, LevelList, AvailableId, Path, UnlockAvatarPath, Title, Desc, PeopleId,
              ProductionAnimName, ProductionActionCount, BagRackPlacePointIndexX, BagRackPlacePointIndexY,
              WorkStationId)
};

struct DocProducerConfig {
    int ProducerStarInterval = 0;  // levels a star
    int ProducerRareItemFeatureId = 0;
    int ProducerItemStackMaxLayerCountBase = 0;  // each star adds a layer
    int ProducerItemStackALayerMaxCountBase = 0;
    std::vector<float> ProducerChooseItemPriceIncreaseList;  // fractions, the likeliest first
    int RareItemRandom = 0;                                  // percent
    float ReplaceItemAddValue = 0;
    float WaitReplaceTime = 0;  // unused
    float SpeedUpMulValue = 0;
    float ProductionSpeedUpDuration = 0;  // seconds
    float ProgressMulValue = 0;           // unused
    int QueueCount = 0;                   // unused
    std::int64_t CoolDownDuration = 0;    // milliseconds without a rare item after one
    int ItemSortLayer = 0;
    int ResetGemCount = 0;
    int StarGemReward = 0;

    TABLE_ROW("DocProducerConfig", ProducerStarInterval, ProducerRareItemFeatureId, ProducerItemStackMaxLayerCountBase,
              ProducerItemStackALayerMaxCountBase, ProducerChooseItemPriceIncreaseList, RareItemRandom,
              ReplaceItemAddValue, WaitReplaceTime, SpeedUpMulValue, ProductionSpeedUpDuration, ProgressMulValue,
              QueueCount, CoolDownDuration, ItemSortLayer, ResetGemCount, StarGemReward)
};

struct DocProductionLine {
    int Id = 0;
    int PreId = 0;
    int NextId = 0;
    int WorldId = 0;
    int FirstChildId = 0;  // first producer
    int UnlockCost = 0;
    int UnlockCostUnit = 0;  // power of ten of the price
    int AvailableId = 0;
    std::string Path;                         // template
    std::string TransportConveyorPrefabPath;  // unused
    float ProductionBaseTime = 0;             // seconds of one action at speed 1

    TABLE_ROW("DocProductionLine", Id, PreId, NextId, WorldId, FirstChildId, UnlockCost, UnlockCostUnit, AvailableId,
              Path, TransportConveyorPrefabPath, ProductionBaseTime)
};

struct DocItem {
    int Id = 0;
    std::string ItemPath;  // template
    std::string SpritePath;
    std::string MaskSpritePath;  // shown while the item is locked in the collection book
    std::string ItemName;        // text key
    std::string ItemDesc;        // text key
    std::vector<int> DialogueIdList;

    TABLE_ROW("DocItem", Id, ItemPath, SpritePath, MaskSpritePath, ItemName, ItemDesc, DialogueIdList)
};

struct DocProducerSpeed {
    int Id = 0;  // producer level
    float Speed = 0;

    TABLE_ROW("DocProducerSpeed", Id, Speed)
};

struct DocProducerReset {
    int Id = 0;                                       // reset count + 1
    int ResetCost = 0;                                // unused
    std::map<int, std::string> ResetIconPathMap;      // producer id to its picture before this reset...
    std::map<int, std::string> NextResetIconPathMap;  // ...and after it
    std::string ResetIconPath;                        // unused
    std::string NextResetIconPath;                    // unused

    TABLE_ROW("DocProducerReset", Id, ResetCost, ResetIconPathMap, NextResetIconPathMap, ResetIconPath,
              NextResetIconPath)
};

struct DocProducerWorkStation {
    int Id = 0;
    std::vector<std::string> PathList;  // unused
    std::string AnimName;

    TABLE_ROW("DocProducerWorkStation", Id, PathList, AnimName)
};

// The build wait that follows an unlock.
struct DocAvailable {
    int Id = 0;
    int CostTime = 0;  // milliseconds
    CurrencyType CostType{};
    int Cost = 0;        // price of skipping the whole wait
    int CostReduce = 0;  // taken off that price for every 60 ms waited

    TABLE_ROW("DocAvailable", Id, CostTime, CostType, Cost, CostReduce)
};

// A feature switches on when a producer whose id is at least ActiveId reaches the level ActiveValue.
struct DocFeature {
    int Id = 0;
    int ActiveId = 0;
    int ActiveValue = 0;

    TABLE_ROW("DocFeature", Id, ActiveId, ActiveValue)
};

}  // namespace game
