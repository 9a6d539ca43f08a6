// Rows of the timed offers and boosts: the side bar, the flying gifts, the piggy bank and the rating prompt.
#pragma once

#include <cstdint>
#include <string>

#include "config/row.h"

namespace game {

enum class ESideBarInformationType { None = 0, TimeSpeedUp = 1, PopularityExplodes = 2, GetInvestment = 3 };
enum class AdType { None = 0, Reward = 1, Interstitial = 2 };
enum class ESideBarAdType { DoubleIncome = 1, DoubleSpeed = 2 };
enum class ESideBarSelectiveFeatureType { DoubleIncome = 1, ReduceTimes = 2 };
enum class EFlyingObjectType { SpeedUp = 1, FreeMoney = 2, AutomaticCollection = 3 };

// A money offer on the side bar.
struct DocSideBarInformation {
    int Id = 0;
    ESideBarInformationType Type{};
    game::AdType AdType{};  // unused
    int Value = 0;          // seconds of income
    int RewardValue = 0;    // multiplier after an advertisement
    std::string Title;      // text key
    std::string Desc;       // text key
    std::string Path;       // template of the button
    std::string SpritePath;

    TABLE_ROW("DocSideBarInformation", Id, Type, AdType, Value, RewardValue, Title, Desc, Path, SpritePath)
};

struct DocSideBarInformationConfig {
    int SideBarInformationFeatureId = 0;
    int SideBarInformationMaxCount = 0;
    int SideBarInformationInterval = 0;  // seconds

    TABLE_ROW("DocSideBarInformationConfig", SideBarInformationFeatureId, SideBarInformationMaxCount,
              SideBarInformationInterval)
};

// A boost for an advertisement.
struct DocSideBarAd {
    int Id = 0;  // equals Type
    ESideBarAdType Type{};
    int FeatureId = 0;
    int CoolDownDuration = 0;  // seconds
    int RewardDuration = 0;    // seconds
    float RewardValue = 0;     // factor while it runs
    int GemCost = 0;
    int UIInfoSwitcherIndex = 0;  // unused

    TABLE_ROW("DocSideBarAd", Id, Type, FeatureId, CoolDownDuration, RewardDuration, RewardValue, GemCost,
              UIInfoSwitcherIndex)
};

// A boost for a few producers that it picks.
struct DocSideBarSelectiveFeature {
    int Id = 0;  // equals Type
    ESideBarSelectiveFeatureType Type{};
    int FeatureId = 0;
    int CoolDownDuration = 0;  // seconds
    int RewardDuration = 0;    // seconds
    float RewardValue = 0;     // price factor, or actions an item
    int GemCost = 0;
    int UIInfoSwitcherIndex = 0;  // unused
    std::string UITitle;          // text key
    std::string UIDesc;           // text key
    std::string SpritePath;

    TABLE_ROW("DocSideBarSelectiveFeature", Id, Type, FeatureId, CoolDownDuration, RewardDuration, RewardValue, GemCost,
              UIInfoSwitcherIndex, UITitle, UIDesc, SpritePath)
};

struct DocFlyingObject {
    int Id = 0;      // equals Type
    int PreId = 0;   // unused
    int NextId = 0;  // unused
    EFlyingObjectType Type{};
    int RewardDuration = 0;       // seconds
    float RewardValue = 0;        // added to the speed factor, or seconds of income
    std::string PrefabPath;       // template
    int UIInfoSwitcherIndex = 0;  // which picture the gift window shows

    TABLE_ROW("DocFlyingObject", Id, PreId, NextId, Type, RewardDuration, RewardValue, PrefabPath, UIInfoSwitcherIndex)
};

struct DocFlyingObjectConfig {
    int FlyingObjectFeatureId = 0;
    std::int64_t FlyingObjectSpawnDuration = 0;  // milliseconds

    TABLE_ROW("DocFlyingObjectConfig", FlyingObjectFeatureId, FlyingObjectSpawnDuration)
};

struct DocPiggyBankConfig {
    int PiggyBankFeatureId = 0;
    int PiggyBankMaxCount = 0;  // filling steps that it holds
    int PiggyBankInterval = 0;  // seconds between two steps
    int RewardValue = 0;        // seconds of income a step
    std::string Desc;           // unused
    std::string Path;           // unused
    std::string SpritePath;     // unused

    TABLE_ROW("DocPiggyBankConfig", PiggyBankFeatureId, PiggyBankMaxCount, PiggyBankInterval, RewardValue, Desc, Path,
              SpritePath)
};

struct DocRateConfig {
    int RateFeatureId = 0;

    TABLE_ROW("DocRateConfig", RateFeatureId)
};

}  // namespace game
