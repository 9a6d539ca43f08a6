// The timing of advertisements, and the names under which advertisements and analytics events leave the game.
#pragma once

#include <cstdint>
#include <string>

#include "config/row.h"

namespace game {

// All fields must be declared in this struct itself, because the structured binding in TABLE_ROW
// cannot split members between a base and a derived class.
struct DocAdConfig {
    int AdInterstitialFeatureId = 0;
    // A signed 32-bit count of milliseconds would run out after about 24.8 days. Visitors receive
    // the field with its declared type, so changing the type also changes what they are handed.
    std::int64_t AdInterstitialLoopSpawnDuration = 0;        // milliseconds between two interstitials
    std::int64_t AdInterstitialLoopIdleSpeedUpDuration = 0;  // milliseconds without a touch until the loop speeds up
    std::int64_t AdInterstitialUITipDuration = 0;            // milliseconds of notice
    int SpeedUpMulValue = 0;
    std::int64_t HaveARestDuration = 0;  // milliseconds
    float HaveARestRewardValue = 0;      // seconds of income
    int NoThanksCount = 0;               // refusals that bring an interstitial

    // The binding checks how many fields are listed, not their order. Swapping two of the 64-bit
    // durations would still compile, but each would then take the other's stored value unless the
    // tables were stored in the new order too.
    TABLE_ROW("DocAdConfig", AdInterstitialFeatureId, AdInterstitialLoopSpawnDuration,
              AdInterstitialLoopIdleSpeedUpDuration, AdInterstitialUITipDuration, SpeedUpMulValue, HaveARestDuration,
              HaveARestRewardValue, NoThanksCount)
};

// The event name of each rewarded advertisement.
struct DocAdEventConfig {
    // Every field here is a string, so the compiler cannot notice two names that changed places.
    std::string DoubleSpeedReward;
    std::string DoubleIncomeReward;
    std::string GetGemReward;
    std::string AddCustomerAdReward;
    std::string ResearchUpgradeReward;
    std::string OfflineRevenueReward;
    std::string ProducerResetReward;
    std::string GemTradeAdItemReward;
    std::string ESGemTradeAdItemReward;
    std::string ProductionLineAvailableAdSkipReward;
    std::string ProducerReChooseItemReward;
    std::string ProducerAvailableAdSkipReward;
    std::string InformationAdReward;
    std::string PiggyBankAdReward;
    std::string CleanerAdReward;
    std::string FlyingObjectFreeMoneyAdReward;
    std::string FlyingObjectSpeedUpAdReward;
    std::string FlyingObjectAutomaticCollectionAdReward;
    std::string ProducerUpgradeTwoLevelAdReward;
    std::string ReduceTimesAdReward;
    std::string ProducerManuelAvailableAdSkipReward;
    std::string SideBarSelectiveDoubleIncomeAdReward;
    std::string SideBarSelectiveReduceTimeAdReward;
    std::string RareItemReplace;
    // Spelled Sidebar, while earlier fields have SideBar. The list below must repeat each spelling
    // exactly, and visitors receive it as the field's name.
    std::string SidebarAdDoubleSpeedReward;
    std::string SidebarAdDoubleIncomeReward;
    std::string SidebarAdGemReward;

    // Turning the list into text reduces each line break to one space, so ForEachField can step
    // over a comma and one space after a name: it takes the 17 characters of DoubleSpeedReward,
    // then drops 19.
    TABLE_ROW("DocAdEventConfig", DoubleSpeedReward, DoubleIncomeReward, GetGemReward, AddCustomerAdReward,
              ResearchUpgradeReward, OfflineRevenueReward, ProducerResetReward, GemTradeAdItemReward,
              ESGemTradeAdItemReward, ProductionLineAvailableAdSkipReward, ProducerReChooseItemReward,
              ProducerAvailableAdSkipReward, InformationAdReward, PiggyBankAdReward, CleanerAdReward,
              FlyingObjectFreeMoneyAdReward, FlyingObjectSpeedUpAdReward, FlyingObjectAutomaticCollectionAdReward,
              ProducerUpgradeTwoLevelAdReward, ReduceTimesAdReward, ProducerManuelAvailableAdSkipReward,
              SideBarSelectiveDoubleIncomeAdReward, SideBarSelectiveReduceTimeAdReward, RareItemReplace,
              SidebarAdDoubleSpeedReward, SidebarAdDoubleIncomeReward, SidebarAdGemReward)
};

// The name of each analytics event.
struct DocDesignEventConfig {
    // The field name labels the value in the debug text, so renaming a field changes that text
    // even when the stored event name stays the same.
    std::string ProducerLevelUp;
    std::string ProducerReset;
    std::string ProducerUnlock;
    std::string ProducerAvailable;
    std::string ProducerManuelAvailable;
    std::string ProductionLineUnlock;
    std::string ProductionLineAvailable;
    std::string WorldReset;
    std::string PiggyBankAd;
    std::string SideBarInformationAd;
    std::string FlyingObjectAd;
    std::string SideBarAd;
    std::string TwoLevelUpgradeAd;
    std::string ResearchAd;

    // GetTypeId hashes the quoted name, so changing it gives the row type another number: "D"
    // gives 68, and "Do" gives 31 * 68 + 111 = 2219. A new event needs a member above and an entry
    // at the same position here.
    TABLE_ROW("DocDesignEventConfig", ProducerLevelUp, ProducerReset, ProducerUnlock, ProducerAvailable,
              ProducerManuelAvailable, ProductionLineUnlock, ProductionLineAvailable, WorldReset, PiggyBankAd,
              SideBarInformationAd, FlyingObjectAd, SideBarAd, TwoLevelUpgradeAd, ResearchAd)
};

}  // namespace game
