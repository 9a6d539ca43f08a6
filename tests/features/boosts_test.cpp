/*
 * Follows two families of timed boosts through claiming, running, cooling down and being offered
 * again. The side bar boosts act on the whole scene, while the selective ones first draw producers
 * and act on those alone. Both are claimed by advertisement or by gems, and both must carry a
 * running effect over a restart. The numbers come from UseBoosts: effects of 10 seconds, delays of
 * 5, a value of 3 and a cost of 2 gems.
 */
#include <set>

#include "features/boosts/side_bar_ad.h"
#include "features/boosts/side_bar_selective_feature.h"
#include "tests/features/feature_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A boost counts as cooling while its reappear timer exists, whatever time is left on it.
bool IsCooling(const TimedBoost& boost) { return WrapRepeatedTimerSystem::HasTimer(*boost.reappearTimer); }

class SideBarAdTest : public FeatureTest {
protected:
    void SetUp() override {
        TraceEvents<SideBarAdActionStartEvent, SideBarAdActionStopEvent, SideBarAdReappearFinishEvent>();
        StartWithFeatures();
        // Taken before any claim, as the base that the boosted prices are compared with.
        price = Price();
    }
    static SideBarAd& Boost(ESideBarAdType type = ESideBarAdType::DoubleIncome) {
        return *SideBarAdComponentSystem::GetChild(Scene().Require<SideBarAdComponent>(), type);
    }

    double price = 0;
};

TEST_F(SideBarAdTest, RunsThenCoolsThenIsOfferedAgain) {
    SideBarAdSystem::ClaimAdReward(Boost());
    Wait(4);
    // A claim during the effect extends it: 6 seconds are left, and 10 more make 16.
    SideBarAdSystem::ClaimAdReward(Boost());
    // The game is paused behind the advertisement, so its 30 seconds take nothing from the 16.
    WatchAdvertisement(30);
    Wait(15);
    EXPECT_EQ(Price(), 3 * price);
    Wait(1);
    EXPECT_EQ(Price(), price);
    Wait(4);
    EXPECT_TRUE(IsCooling(Boost()));
    Wait(11);
    EXPECT_FALSE(IsCooling(Boost()));
    // The second claim prolonged the same run, so there is one start and one stop.
    EXPECT_THAT(TakeTrace(),
                ElementsAre("SideBarAdActionStartEvent", "SideBarAdActionStopEvent", "SideBarAdReappearFinishEvent"));
}

TEST_F(SideBarAdTest, DoubleSpeedMovesCustomersAndNotCooks) {
    const float walk = NumericalCalculationComponentProducerSystem::GetCustomerSpeed();
    const double income = Income();
    SideBarAdSystem::ClaimAdReward(Boost(ESideBarAdType::DoubleSpeed));
    // The factor is the tuned RewardValue of 3, not the two in the boost's name.
    EXPECT_EQ(NumericalCalculationComponentProducerSystem::GetCustomerSpeed(), 3 * walk);
    EXPECT_EQ(Income(), income);
}

TEST_F(SideBarAdTest, AnEffectStandsStillWhileTheGameIsClosedAndResumesWithOneTicker) {
    SideBarAdSystem::ClaimAdReward(Boost());
    Wait(3);
    Restart(3600);
    // The price is already raised before ContinueActionTimer is called, so the effect comes from
    // the saved state and not from the ticker.
    EXPECT_EQ(Price(), 3 * price);
    EXPECT_EQ(Boost().adRewardEvent, Config().TbAdEventConfig.DoubleIncomeReward);

    SideBarAdSystem::ContinueActionTimer(Boost());
    // The repeated call must not add a ticker. From 7 seconds, 2 seconds leave 5000 ms with one
    // ticker, while two would leave 3000.
    SideBarAdSystem::ContinueActionTimer(Boost());
    Wait(2);
    EXPECT_EQ(Boost().actionTimer->restTime, 5000);
    Wait(5);
    EXPECT_TRUE(IsCooling(Boost()));

    Restart();
    SideBarAdSystem::ContinueActionTimer(Boost());
    // Unlike a running effect, the delay of a side bar boost does not survive the restart.
    EXPECT_FALSE(IsCooling(Boost()));
}

TEST_F(SideBarAdTest, GemsBuyFiveUsesADayOfEachBoost) {
    for (const ESideBarAdType type : {ESideBarAdType::DoubleIncome, ESideBarAdType::DoubleSpeed}) {
        SCOPED_TRACE(static_cast<int>(type));
        Player().SetGem(1);
        // One gem is short of the cost of 2, and the refusal does not use up one of the five uses
        // below.
        EXPECT_FALSE(SideBarAdSystem::ClaimGemReward(Boost(type)));
        Player().SetGem(20);
        for (int use = 0; use < 5; ++use) EXPECT_TRUE(SideBarAdSystem::ClaimGemReward(Boost(type)));
        // Five uses add up to one run of 50 seconds, after which the spent boost does not start a
        // delay.
        Wait(50);
        EXPECT_FALSE(Boost(type).actionTimer->hasTimer);
        EXPECT_FALSE(IsCooling(Boost(type)));

        Restart();
        // The count of uses is saved, so a restart does not renew it, and the refusal leaves the
        // 10 remaining gems alone. A day later the boost can be bought again.
        EXPECT_FALSE(SideBarAdSystem::ClaimGemReward(Boost(type)));
        EXPECT_EQ(Player().Gem(), 10);
        Restart(24 * 3600);
        EXPECT_TRUE(SideBarAdSystem::ClaimGemReward(Boost(type)));
    }
}

namespace Selective = SideBarSelectiveFeatureSystem;

class SelectiveBoostTest : public FeatureTest {
protected:
    static SideBarSelectiveFeature& Boost(
        ESideBarSelectiveFeatureType type = ESideBarSelectiveFeatureType::DoubleIncome) {
        return *SidebarSelectiveFeatureComponentSystem::GetChild(GetWorld().Require<SideBarSelectiveFeatureComponent>(),
                                                                 type);
    }
    // A multiset keeps repeats visible: a producer drawn twice would show as {1, 1, 2} and fail
    // the comparison.
    static std::multiset<int> Chosen() {
        std::multiset<int> ids;
        for (const auto& info : Boost().selectedProducerInfos) {
            ids.insert(ConfigIdOf(*Selective::GetProducerFromInfo(Boost(), *info)));
        }
        return ids;
    }
    // StartNewOne has to come first, because ChooseItems keeps a choice that has already been
    // made.
    static std::multiset<int> ChooseAfresh() {
        Selective::StartNewOne(Boost());
        Selective::ChooseItems(Boost());
        return Chosen();
    }
};

TEST_F(SelectiveBoostTest, DrawsAsManyProducersAsThereAreUpToThree) {
    StartWithFeatures();
    EXPECT_THAT(ChooseAfresh(), ElementsAre(1));
    Open(2);
    EXPECT_THAT(ChooseAfresh(), ElementsAre(1, 2));

    for (const int id : {3, 4, 5}) Open(id);
    std::set<std::multiset<int>> choices;
    // There are four possible triples. If they are equally likely, the chance that 60 draws miss
    // one is about one in eight million.
    for (int offer = 0; offer < 60; ++offer) {
        const std::multiset<int> choice = ChooseAfresh();
        Selective::ChooseItems(Boost());
        EXPECT_EQ(Chosen(), choice);
        choices.insert(choice);
    }
    // Producer 5 was opened as well but belongs to none of the expected choices.
    EXPECT_EQ(choices, (std::set<std::multiset<int>>{{1, 2, 3}, {1, 2, 4}, {1, 3, 4}, {2, 3, 4}}));
}

TEST_F(SelectiveBoostTest, ActsOnTheChosenOnlyAndAcrossARestart) {
    using NumericalCalculationComponentProducerOperatorSystem::GetAProductMaxCount;
    StartWithFeatures();
    // Both boosts choose while producer 1 is the only one open, so producer 2, opened afterwards,
    // serves as the one left out.
    for (SideBarSelectiveFeature* boost : {&Boost(), &Boost(ESideBarSelectiveFeatureType::ReduceTimes)}) {
        Selective::ChooseItems(*boost);
    }
    Open(2);
    const double prices[]{Price(1), Price(2)};
    Selective::ClaimAdReward(Boost());
    Selective::ClaimAdReward(Boost(ESideBarSelectiveFeatureType::ReduceTimes));
    // Asking for a new offer during the effect must not drop the choice it acts on.
    Selective::StartNewOne(Boost());
    Wait(4);

    Restart(3600);
    Selective::ContinueActionTimer(Boost());
    Selective::ContinueActionTimer(Boost());
    // 4 seconds before the restart and 5 after it leave 1 of the 10, and neither the hour away nor
    // the repeated call above may shorten that.
    Wait(5);
    EXPECT_THAT((std::array{Price(1), Price(2)}), ElementsAre(3 * prices[0], prices[1]));
    EXPECT_THAT((std::array{GetAProductMaxCount(GetProducer(1)), GetAProductMaxCount(GetProducer(2))}),
                ElementsAre(1, 2));
    Wait(1);
    EXPECT_EQ(Price(1), prices[0]);
    // The list of producers outlives the effect, but the cleared flag lets the next ChooseItems
    // draw again.
    EXPECT_THAT(Chosen(), ElementsAre(1));
    EXPECT_FALSE(Boost().hasChoseItems);
}

TEST_F(SelectiveBoostTest, GemsBuyFiveUsesOfTheEffectAndTheLastIsFollowedByNoDelay) {
    StartWithFeatures();
    Selective::ChooseItems(Boost());
    const double price = Price();
    Player().SetGem(20);
    for (int use = 0; use < 5; ++use) EXPECT_TRUE(Selective::ClaimGemReward(Boost()));
    EXPECT_FALSE(Selective::ClaimGemReward(Boost()));
    EXPECT_EQ(Player().Gem(), 10);
    // Five uses last 50 seconds, so the effect must still hold at 49.
    Wait(49);
    EXPECT_EQ(Price(), 3 * price);
    Wait(1);
    EXPECT_EQ(Price(), price);
    EXPECT_FALSE(IsCooling(Boost()));
}

TEST_F(SelectiveBoostTest, TheOfferWaitsAfterItsGateADeclineAndEveryStart) {
    // Checks both sides of the 5 seconds, so a delay that is shorter or partly used up fails as
    // well.
    const auto expectFullDelay = [this] {
        Wait(4);
        EXPECT_TRUE(IsCooling(Boost()));
        Wait(1);
        EXPECT_FALSE(IsCooling(Boost()));
    };
    StartWithFeatures();
    expectFullDelay();

    Selective::ChooseItems(Boost());
    // Starting anew without a claim is a decline: it empties the choice and begins the delay.
    Selective::StartNewOne(Boost());
    EXPECT_THAT(Chosen(), IsEmpty());
    expectFullDelay();

    Restart();
    // The previous delay had run out, yet loading begins a full one again.
    Selective::ContinueActionTimer(Boost());
    expectFullDelay();
}

}  // namespace
}  // namespace game
