/*
 * Checks how production lines and producers are bought, built, confirmed, levelled, reset and
 * given items. A purchase takes the money first, a countdown may follow, and the thing counts as
 * available only after it is confirmed. Events and presentation hooks write into one shared trace,
 * so the tests can check their order against each other, and reading the trace empties it. Tables
 * and hooks are set before the start or restart that is to use them.
 */
#include <set>

#include "model/presentation_hooks.h"
#include "model/rules/level.h"
#include "model/world/item.h"
#include "model/world/production_list.h"
#include "model/world/production_speed_up.h"
#include "tests/support/game_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Production : GameTest {
    // Replaces the visible effects by entries in the trace. The star effect throws instead, so
    // that a test can show the level-up surviving it.
    void TraceHooks() {
        List([](TypeList& types) {
            types.Add(PresentationHooks{
                .showNewProducerUnlock = [](Producer&) { Trace("window"); },
                .playUpgradeStarParticle = [](Producer&) { throw std::runtime_error("no star effect"); },
                .restartProduction = [](Producer&) { Trace("restart"); },
                .multiplyProductionDeltaTime = [](Producer&, int factor) { Trace("x" + std::to_string(factor)); },
                .resetProductionDeltaTime = [](Producer&) { Trace("x1"); },
            });
        });
    }

    // Sets the gate for rare items to a level of one producer. Tests call it before Start().
    void OpenRareItemsAt(int producerId, int level) {
        Tune([=](Tables& tables) {
            DocFeature& gate = tables.TbFeature.Get(tables.TbProducerConfig.ProducerRareItemFeatureId);
            gate.ActiveId = producerId;
            gate.ActiveValue = level;
        });
    }

    static ProductionLineComponent& Lines() { return GetWorld().Require<ProductionLineComponent>(); }
    static ProducerComponent& ProducersOf(int lineId) { return GetLine(lineId).Require<ProducerComponent>(); }

    // Producer 4 has a build countdown, unlike the first one, and needs producer 3 open before it.
    // The result is the running countdown.
    static AvailableComponent& StartBuildingProducer4() {
        Open(3);
        Player().SetMoney(1e9);
        EXPECT_TRUE(ProducerComponentSystem::UnlockChild(ProducersOf(2), 4));
        return GetProducer(4).Require<AvailableComponent>();
    }
};

TEST_F(Production, ANewGameGetsItsFirstProducerFreeAndALoadConfirmsItIfTheWindowWasLeftOpen) {
    TraceHooks();
    TraceEvents<ProductionLineUnlockEvent, ProductionLineAvailableFinishEvent, ProductionLineManuelAvailableEvent,
                ProducerUnlockEvent, ProducerAvailableEvent, ProducerManuelAvailableEvent>();
    Start();
    // The start has already unlocked the first line. Calling this again must change nothing, which
    // the single set of events shows.
    ProductionLineComponentSystem::UnlockFirstChild(Lines());
    // Neither a finished line nor a finished producer build appears, though both events are
    // traced: the first ones need no countdown.
    EXPECT_THAT(TakeTrace(), ElementsAre("ProductionLineUnlockEvent", "ProductionLineManuelAvailableEvent",
                                         "ProducerUnlockEvent", "window"));
    EXPECT_EQ(Player().Money(), 5);
    // The producer is unlocked, but it does not count until the player confirms it in the window.
    EXPECT_EQ(ProductionLineComponentSystem::GetUnlockProducerCount(Lines()), 0);

    Restart();
    EXPECT_THAT(TakeTrace(), ElementsAre("ProducerManuelAvailableEvent"));
    EXPECT_EQ(ProductionLineComponentSystem::GetUnlockProducerCount(Lines()), 1);
    EXPECT_FALSE(FeatureGroup::IsAvailable(GetProducer(2))) << "built by the load, but still locked";
}

TEST_F(Production, ThingsAreBoughtInOrderOnceAndOnlyWithTheMoney) {
    using ProductionLineComponentSystem::UnlockChild;
    Start();
    // Exactly enough for producer 2 at 2000 and the second line at 25'000, so a purchase charged
    // twice would show.
    Player().SetMoney(27'000);
    // Refused for the order and not for the money, since the first producer is not confirmed yet.
    EXPECT_FALSE(ProducerComponentSystem::UnlockChild(ProducersOf(1), 2));
    Open(1);
    EXPECT_FALSE(UnlockChild(Lines(), 2)) << "the first line is not full";
    EXPECT_TRUE(ProducerComponentSystem::UnlockChild(ProducersOf(1), 2));
    EXPECT_FALSE(ProducerComponentSystem::UnlockChild(ProducersOf(1), 2));
    EXPECT_EQ(Player().Money(), 25'000);

    Player().SetMoney(24'999);
    EXPECT_FALSE(UnlockChild(Lines(), 2));
    Player().SetMoney(25'000);
    EXPECT_EQ(ProductionLineComponentSystem::GetNextUnlockChild(Lines()).Get(), &GetLine(2));
    EXPECT_TRUE(UnlockChild(Lines(), 2));
    EXPECT_EQ(Player().Money(), 0);
    // The second line is paid for but not confirmed, so the first is still the last one in use.
    EXPECT_EQ(ProductionLineComponentSystem::GetLastManualAvailableChild(Lines()).Get(), &GetLine(1));
}

TEST_F(Production, TheUnlockedAreListedInOrderOfPurchaseUntilALoad) {
    const auto ids = [] {
        std::vector<int> found;
        for (const Producer* producer : UnlockedProducersOf(GetWorld())) found.push_back(ConfigIdOf(*producer));
        return found;
    };
    Start();
    for (const int id : {3, 2, 1}) Open(id);
    // The order differs before and after a load, so code that walks this list must not rely on it.
    EXPECT_THAT(ids(), ElementsAre(3, 2, 1));
    Restart();
    EXPECT_THAT(ids(), ElementsAre(1, 2, 3));
}

TEST_F(Production, ABuildStandsStillWhileTheGameIsClosed) {
    TraceEvents<ProducerAvailableEvent>();
    Start();
    StartBuildingProducer4();
    Wait(2);
    Restart(3600);
    Wait(1);
    Restart(3600);  // by now the countdown in use is the copy outside the tree
    // The build takes 5 seconds of play: 2 + 1 + 1.875 leave it an eighth short, and the two hours
    // away count for nothing.
    Wait(1.875);
    EXPECT_THAT(TakeTrace(), IsEmpty());
    Wait(0.125);
    EXPECT_THAT(TakeTrace(), ElementsAre("ProducerAvailableEvent"));
    EXPECT_TRUE(FeatureGroup::IsAvailable(GetProducer(4)));
}

TEST_F(Production, TheSkipPriceFallsWithEachTickAndStopsAtZero) {
    Start();
    AvailableComponent& build = StartBuildingProducer4();
    // The price is worked out anew with each second of the countdown. It reaches zero before the 5
    // seconds are over, and the skip then succeeds without a gem.
    for (const int price : {40, 24, 7, 0}) {
        Wait(1);
        EXPECT_EQ(build.currencyInfo, CurrencyInfo::Gems(price));
    }
    EXPECT_TRUE(AvailableContext::AvailableByCurrency(build));
    EXPECT_EQ(Player().Gem(), 0);
}

TEST_F(Production, GemsSkipALinesBuildOnce) {
    TraceEvents<ProductionLineAvailableFinishEvent>();
    Start();
    Player().SetMoney(25'000);
    ProductionLineSystem::Unlock(GetLine(2), Lines());
    // Skipping costs 4 gems. Three are too few and stay, nine leave five, and a line already built
    // takes nothing.
    for (const auto [gems, left, isBuilt] : {std::tuple{3, 3, false}, {9, 5, true}, {9, 9, true}}) {
        Player().SetGem(gems);
        ProductionLineSystem::OnGemAvailable(GetLine(2));
        EXPECT_EQ(Player().Gem(), left);
        EXPECT_EQ(ProductionLineSystem::IsAvailable(GetLine(2)), isBuilt);
    }
    Wait(5);
    // The refused attempt publishes the event too, so a listener cannot take it as proof that the
    // line is built.
    EXPECT_EQ(TakeTrace().size(), 3U) << "one for each attempt, and none from the countdown";
}

TEST_F(Production, EveryTenthLevelEarnsAStarAndItsGemsEvenWhenTheEffectFails) {
    TraceHooks();
    TraceEvents<ProducerLevelUpEvent, ProducerStarEvent>();
    Start();
    Producer& first = Open(1);
    EXPECT_FALSE(ProducerSystem::LevelUp(first));
    LevelTo(first, 9);
    // Drops the entries left by reaching level 9, so only the step to level 10 is compared.
    trace.clear();
    Player().SetMoney(72);
    EXPECT_TRUE(ProducerSystem::LevelUp(first));
    // The failed effect is logged between the two events. The star event still follows, as an
    // exception that escaped would have cut it off.
    EXPECT_THAT(TakeTrace(), ElementsAre("ProducerLevelUpEvent", "error: no star effect", "ProducerStarEvent"));
    EXPECT_EQ(Player().Money(), 0);

    Restart();
    // The request goes past the top on purpose: levels stop at 30. The three stars bring 3 gems
    // each.
    LevelTo(GetProducer(1), 35);
    EXPECT_EQ(LevelOf(GetProducer(1)), 30);
    EXPECT_EQ(ProducerSystem::GetStar(GetProducer(1)), 3);
    EXPECT_EQ(Player().Gem(), 9);
}

TEST_F(Production, AResetNeedsTheTopLevelAndOnlyTheGamesFirstIsFree) {
    Start();
    Producer& first = Open(1);
    EXPECT_FALSE(ProducerSystem::Reset(first));
    EXPECT_EQ(ProducerSystem::GetResetCost(GetProducer(2)), CurrencyInfo::Gems(10));
    // The first reset is free and the next costs 10 gems, so 9 are refused. With two resets done
    // the limit is reached, and 99 gems neither help nor are spent.
    for (const auto [gems, resets, left] : {std::tuple{0, true, 0}, {9, false, 9}, {10, true, 0}, {99, false, 99}}) {
        LevelTo(first, 30);
        Player().SetGem(gems);
        EXPECT_EQ(ProducerSystem::Reset(first), resets) << gems;
        EXPECT_EQ(Player().Gem(), left);
        EXPECT_EQ(LevelOf(first), resets ? 1 : 30);
    }
    EXPECT_TRUE(ProducerSystem::IsMax(first));

    // Zero stands for no limit: the producer has used up two resets and is still granted a third.
    Tune([](Tables& tables) { tables.TbProducer.Get(1).MaxReset = 0; });
    Restart();
    EXPECT_TRUE(ProducerSystem::Reset(GetProducer(1))) << "limits come from the tables of the day";
}

TEST_F(Production, EachReplacementCostsTwoGemsMoreAndRaisesThePrice) {
    using namespace ProductionListComponentSystem;
    TraceHooks();
    TraceEvents<ProducerReplaceItemEvent>();
    Start();
    auto& list = Open(1).Require<ProductionListComponent>();
    Player().SetGem(5);
    Replace(list, 2);
    EXPECT_THAT(TakeTrace(), ElementsAre("restart", "ProducerReplaceItemEvent"));
    // The costs run 0, 2, 4. The first two replacements leave 3 of the 5 gems, so the third is
    // refused and the item stays 3. Each one that succeeds adds 0.25 to the price factor.
    Replace(list, 3);
    Replace(list, 1);
    EXPECT_EQ(std::tuple(GetItemId(list), GetTotalPriceIncrease(list), Player().Gem()), std::tuple(3, 1.5f, 3));
    // A replacement for an advertisement takes no gems but raises the price in the same way.
    AdReplace(list, 1);
    EXPECT_EQ(std::tuple(GetItemId(list), GetTotalPriceIncrease(list), Player().Gem()), std::tuple(1, 1.75f, 3));
}

TEST_F(Production, TheCardsAreTheProducersItemsInAnyOrder) {
    Start();
    auto& list = Open(2).Require<ProductionListComponent>();
    std::set<std::vector<int>> deals;
    // Three cards have six orders. If they are equally likely, the chance that 100 deals miss one
    // of them is below one in ten million.
    for (int i = 0; i < 100; ++i) {
        ProductionListComponentSystem::GenRandomChooseItemInfo(list);
        std::vector<int> deal;
        for (const ProduceChooseItemInfo& card : list.tempProducerChooseItemInfoList) deal.push_back(card.itemId);
        deals.insert(deal);
    }
    EXPECT_EQ(deals.size(), 6U);
    EXPECT_THAT(deals, testing::Each(testing::UnorderedElementsAre(4, 5, 6)));
}

TEST_F(Production, ARareItemIsAnotherOfTheListAndWaitsForItsGateAndItsCoolDown) {
    const auto made = [](int producerId) {
        std::set<int> ids;
        // Thirty items are enough to see both of two equally likely ones, with a chance of failure
        // near one in 500 million.
        for (int i = 0; i < 30; ++i) ids.insert(ProducerSystem::GenProductionItem(GetProducer(producerId)).configId);
        return ids;
    };
    OpenRareItemsAt(2, 3);
    Tune([](Tables& tables) { tables.TbProducer.Get(3).ItemIdList = {7}; });
    Start();
    LevelTo(Open(1), 5);
    LevelTo(Open(3), 2);
    // Producer 1 is past level 3 but comes before the gate's producer 2, so it does not open the
    // gate. Producer 3 comes after it and does, once it reaches level 3.
    EXPECT_THAT(made(1), ElementsAre(1));
    LevelTo(GetProducer(3), 3);
    EXPECT_THAT(made(1), ElementsAre(2, 3));
    // With a single item in the list there is no other to choose, so that item itself serves as
    // the rare one.
    EXPECT_THAT(made(3), ElementsAre(7));
    EXPECT_THAT(GetProducer(3).Require<ProducerRareItemComponent>().randomChooseList->list, ElementsAre(7));

    ProducerRareItemComponentSystem::StartCoolDown(GetProducer(1).Require<ProducerRareItemComponent>());
    EXPECT_THAT(made(1), ElementsAre(1));
    Wait(2);
    EXPECT_THAT(made(1), ElementsAre(2, 3));

    Tune([](Tables& tables) { tables.TbProducerConfig.RareItemRandom = 0; });
    Restart();
    // The feature is still on after the load. It is the chance of zero that keeps rare items away.
    EXPECT_TRUE(ProducerComponentSystem::IsProducerRareItemFeatureActivate(ProducersOf(1)));
    EXPECT_THAT(made(1), ElementsAre(1));
}

TEST_F(Production, ANewSwitchLooksOnlyAtItsGatesOwnProducer) {
    OpenRareItemsAt(2, 1);
    Start();
    const auto isOnAtOnce = [] {
        return WrapFeatureComponentFactory::NewChild(Scene(), Config().TbProducerConfig.ProducerRareItemFeatureId)
            .active;
    };
    Open(1);
    Open(3);
    // Producer 3 has the level but is not the gate's own. A switch already in place would open for
    // a later producer, as the test before shows.
    EXPECT_FALSE(isOnAtOnce());
    Open(2);
    EXPECT_TRUE(isOnAtOnce());
}

TEST_F(Production, ASecondSpeedUpOnlyStartsTheDurationAgain) {
    TraceHooks();
    Start();
    auto& speedUp = Open(1).Require<ProducerProductionSpeedUpComponent>();
    for (int i = 0; i < 2; ++i) {
        ProducerProductionSpeedUpComponentSystem::OnAction(speedUp);
        Wait(0.75);
    }
    // Without the new start the first speed-up could end within these 1.5 seconds. The second one
    // neither multiplies again nor lets the speed drop in between.
    EXPECT_THAT(TakeTrace(), ElementsAre("x2"));
    Wait(1);
    EXPECT_THAT(TakeTrace(), ElementsAre("x1"));
}

}  // namespace
}  // namespace game
