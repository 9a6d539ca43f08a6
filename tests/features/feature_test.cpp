/*
 * Fills the features' tables with small round numbers, so that tests can work out exact results by
 * hand. The constructor hands each Use function to Tune and then lowers the gates, before a test
 * body can add its own tuning. The remaining helpers bring the game to a state with open gates,
 * play an advertisement and read prices and speeds. Changing a number here shifts expectations in
 * the tests of several features.
 */
#include "tests/features/feature_test.h"

namespace game {
namespace {

// Wraps one number as a reward set with a single entry; its meaning depends on the table that
// holds it.
DocRewardSet Reward(int value) { return {.RewardList = {{.IntValue = value}}}; }

void UseResearch(Tables& tables) {
    using enum ResearchItemType;
    std::vector<DocResearchItem> items{
        {.Id = 1, .Type = ThePriceOfAllTheItems, .Cost = 600, .AddValue = 0.5f},
        {.Id = 2, .Type = TheProductionSpeedOfAllItems, .Cost = 100, .AddValue = 0.25f},
        {.Id = 3, .Type = ProductionLinePrice, .Cost = 200, .Condition = 2, .AddValue = 2},
        {.Id = 4, .Type = ProductionLineSpeed, .Cost = 200, .Condition = 1, .AddValue = 0.75f},
        {.Id = 5, .Type = MinecarSpeedUp, .Cost = 400, .AddValue = 1},
        {.Id = 6, .Type = TheProbabilityOfAnItemFlashing, .Cost = 500, .AddValue = 2.9f},
    };
    // The cost type is the same for all the rows, so it is set once here and left out above.
    for (DocResearchItem& item : items) item.CostType = CurrencyType::Money;
    tables.TbResearchItem = MapTable<DocResearchItem>(items);
    // The page covers the items by their range of ids, so a seventh item would also need a higher
    // ItemEndId.
    tables.TbResearchPage = MapTable<DocResearchPage>({{.Id = 1, .ItemStartId = 1, .ItemEndId = 6}});
    tables.TbResearch = MapTable<DocResearch>({{.Id = 1, .Page1Id = 1}});
}

void UseAchievements(Tables& tables) {
    constexpr auto kPrice = AchievementItemType::ThePriceOfAllTheItems;
    // NextId links the rows into a chain of 1, 2 and 3; the last row leaves it unset.
    tables.TbAchievement = MapTable<DocAchievement>({
        {.Id = 1, .NextId = 2, .Type = kPrice, .AchievementPoint = 1000, .RewardValue = 0.5f},
        {.Id = 2, .NextId = 3, .Type = kPrice, .AchievementPoint = 500, .RewardValue = 1},
        {.Id = 3, .Type = kPrice, .AchievementPoint = 9000, .RewardValue = 2},
    });
    for (const DocWorld& world : tables.TbWorld.DataList()) {
        DocWorld& row = tables.TbWorld.Get(world.Id);
        // The worlds are pointed at the research here too, so the rows from UseResearch are
        // attached to a world by this function.
        row.AchievementId = row.ResearchId = 1;
    }
}

void UseStore(Tables& tables) {
    tables.TbWorldConfig.IllustratedGemReward = 4;
    tables.TbGemAd = MapTable<DocGemAd>({{.Id = 1, .MaxTimes = 2, .RewardSet = Reward(5)}});
    tables.TbTimeWrap = MapTable<DocTimeWrap>({{.Id = 1, .Price = 10, .RewardSet = Reward(3600)}});
    // The three boosts differ only in their reward: an ordinary value, zero and a very large one.
    tables.TbProfitBoost = MapTable<DocProfitBoost>({
        {.Id = 1, .Price = 10, .RewardSet = Reward(60)},
        {.Id = 2, .Price = 10, .RewardSet = Reward(0)},
        {.Id = 3, .Price = 10, .RewardSet = Reward(3'000'000)},
    });
}

// Every effect lasts 10 s, and every delay 5 s.
void UseBoosts(Tables& tables) {
    // The parameter is generic because the two boost tables have different row types that share
    // these field names.
    const auto set = [](auto& row) {
        row.RewardDuration = 10;
        row.CoolDownDuration = 5;
        row.RewardValue = 3;
        row.GemCost = 2;
    };
    for (const int type : {1, 2}) {
        set(tables.TbSideBarAd.Get(type));
        set(tables.TbSideBarSelectiveFeature.Get(type));
    }
    // This has to follow the loop, which has just given the row a value of 3.
    tables.TbSideBarSelectiveFeature.Get(2).RewardValue = 1.9f;

    // This delay is in milliseconds, while the reward durations below are in seconds: 5000 here is
    // the same 5 seconds as the boosts' delay.
    tables.TbFlyingObjectConfig.FlyingObjectSpawnDuration = 5000;
    // RewardValue differs by kind: 0.5 raises a speed of 1 to 1.5, while 120 stands for that many
    // seconds of income.
    tables.TbFlyingObject = MapTable<DocFlyingObject>({
        {.Id = 1, .Type = EFlyingObjectType::SpeedUp, .RewardDuration = 10, .RewardValue = 0.5f},
        {.Id = 2, .Type = EFlyingObjectType::FreeMoney, .RewardDuration = 10, .RewardValue = 120},
        {.Id = 3, .Type = EFlyingObjectType::AutomaticCollection, .RewardDuration = 10},
    });
}

void UseOffers(Tables& tables) {
    tables.TbSideBarInformation = MapTable<DocSideBarInformation>({
        {.Id = 1, .Value = 30, .RewardValue = 3},
        {.Id = 2, .Value = 20, .RewardValue = 4},
        {.Id = 3, .Value = 40, .RewardValue = 2},
    });
    // One fewer than the rows above, so the limit is reached before the offers run out.
    tables.TbSideBarInformationConfig.SideBarInformationMaxCount = 2;
    tables.TbSideBarInformationConfig.SideBarInformationInterval = 5;

    DocPiggyBankConfig& bank = tables.TbPiggyBankConfig;
    bank.PiggyBankMaxCount = 3;
    bank.PiggyBankInterval = 5;
    bank.RewardValue = 2;

    DocAdConfig& ads = tables.TbAdConfig;
    // The loop's durations are in milliseconds. Untouched for 20 seconds, it then runs at double
    // pace, so an interstitial is due after 20 + 40 / 2 = 40 seconds instead of 60.
    ads.AdInterstitialLoopSpawnDuration = 60'000;
    ads.AdInterstitialLoopIdleSpeedUpDuration = 20'000;
    ads.AdInterstitialUITipDuration = 3000;
    ads.SpeedUpMulValue = 2;
    ads.NoThanksCount = 5;
    // The name goes before placements and analytics events, as in abc_xyz.
    tables.TbCommonConfig.GameShortenedName = "abc";
}

}  // namespace

FeatureTest::FeatureTest() {
    for (auto* use : {UseResearch, UseAchievements, UseStore, UseBoosts, UseOffers}) Tune(use);
    Tune([](Tables& tables) {
        // The ids are read from the list and the rows changed through Get. Every gate then opens
        // at level 2 unless a test tunes it differently.
        for (const DocFeature& gate : tables.TbFeature.DataList())
            tables.TbFeature.Get(gate.Id).ActiveValue = kGateLevel;
    });
}

// The gates watch the producer's level, so opening it is not enough and it has to be raised to
// kGateLevel.
void FeatureTest::StartWithFeatures() {
    Start();
    LevelTo(Open(1), kGateLevel);
}

void FeatureTest::WatchAdvertisement(double seconds) {
    ShowRewardedAd(Scene(), "test", {});
    // The request is taken up on Update, so the wait must come after it for the advertisement to
    // be on screen meanwhile.
    services.advertisements->Update();
    Wait(seconds);
    services.advertisements->Close(/*watchedToTheEnd=*/true);
}

double FeatureTest::Price(int producerId) {
    return NumericalCalculationComponentProducerSystem::GetProducerIncome(GetProducer(producerId));
}

float FeatureTest::Speed(int producerId) {
    return NumericalCalculationComponentProducerOperatorSystem::GetProductionSpeed(GetProducer(producerId));
}

}  // namespace game
