/*
 * Checks the numbers of the economy: what producers earn, what unlocking, levelling and resetting
 * cost, and what an absence pays. Most tests adjust the tables first, start a game, bring
 * producers to a level and compare with a figure worked out by hand. The offline tests move the
 * clock between a quit and the next start, then follow the offer through its claim. Comparisons
 * are exact, so a change in rounding or in the order of the arithmetic shows up here.
 */
#include "model/economy/numerical_calculation.h"
#include "model/economy/offline_revenue.h"
#include "model/world/item.h"
#include "model/world/production_list.h"
#include "tests/support/game_test.h"

namespace game {
namespace {

using namespace NumericalCalculationComponentProducerSystem;
using namespace NumericalCalculationComponentProducerOperatorSystem;
using namespace OfflineRevenueComponentSystem;

struct Economy : GameTest {
    static OfflineRevenueComponent& Offline() { return Scene().Require<OfflineRevenueComponent>(); }
};

TEST_F(Economy, IncomeGrowsWithLevelFloorResetsBonusesAndWorld) {
    Start();
    Producer& first = Open(1);
    LevelTo(first, 3);
    EXPECT_EQ(GetProducerIncome(first), 10);
    EXPECT_EQ(GetProducerIncome(Open(3)), 4 * 2 * 3 + 1);
    EXPECT_EQ(GetProducerIncome(Open(5)), 1000 * (16 * 2 * 3 + 1));

    ProducerSystem::DoReset(first);
    // The reset puts the producer back to level 1, where it earned 7, and multiplies that by 4.
    EXPECT_EQ(GetProducerIncome(first), 4 * 7);

    // The bonuses are summed in single precision, and the income is not rounded.
    ProducerSystem::AddProductionList(first, ProduceChooseItemInfo{2, 0.1f});
    EXPECT_EQ(GetProducerIncome(first), 28 * double{1.1f});
}

TEST_F(Economy, UnlockPrices) {
    Tune([](Tables& tables) { tables.TbProducer.Get(3).Floor = 2; });
    Start();
    EXPECT_EQ(GetProducerUnlockCost(GetProducer(2)), 2000);
    EXPECT_EQ(GetProducerUnlockCost(GetProducer(3)), 2250);
    EXPECT_EQ(ProductionLineSystem::GetUnlockCost(GetLine(2)), CurrencyInfo::Money(25'000));
    EXPECT_EQ(ProductionLineSystem::GetUnlockCost(GetLine(3)), CurrencyInfo::Money(2000));
    EXPECT_EQ(WorldSystem::GetResetCost(GetWorld(2)), CurrencyInfo::Money(100'000));

    // Only the game's very first producer is free, whichever world is on screen.
    ASSERT_TRUE(WorldComponentSystem::UnlockChild(Worlds(), 2));
    for (const int shown : {1, 2}) {
        SCOPED_TRACE(testing::Message() << "world " << shown << " on screen");
        // The free price belongs to GetUnlockCost(). GetProducerUnlockCost(), used above, gives
        // the plain figure.
        EXPECT_EQ(ProducerSystem::GetUnlockCost(GetProducer(1)), kFree);
        EXPECT_EQ(ProducerSystem::GetUnlockCost(GetProducer(5)), CurrencyInfo::Money(1000 * 1e6 * 4.5));
        // Moves the screen on for the next round, as a rule tied to the current world would make
        // producer 5 free in the second one.
        WorldComponentSystem::SetNextAsCurrent(Worlds());
    }
}

TEST_F(Economy, LevelUpPrices) {
    Start();
    LevelTo(Open(3), 5);
    EXPECT_EQ(GetProducerLevelUpCost(GetProducer(3)), 132);
    // The factor is the float nearest to 1.1, which shows in a large price.
    EXPECT_EQ(GetProducerLevelUpCost(GetProducer(5)), 176'000);
    // DoReset() skips the checks of Reset(), so it works at level 1. Four resets multiply the
    // price by 256: 176'000 becomes 45'056'000, and the float's excess, now about 0.98, rounds up
    // to one more.
    for (int i = 0; i < 4; ++i) ProducerSystem::DoReset(GetProducer(5));
    EXPECT_EQ(GetProducerLevelUpCost(GetProducer(5)), 45'056'001);

    Producer& first = Open(1);
    ProducerSystem::DoReset(first);
    EXPECT_EQ(GetProducerLevelUpCost(first), 60);
    LevelTo(first, 2);
    EXPECT_EQ(GetProducerLevelUpCost(first), 4 * (2 * 2 * 4));
}

TEST_F(Economy, AHalfwayPriceRoundsToEven) {
    Tune([](Tables& tables) {
        // A quarter is exact in binary, so the prices fall exactly on a half and no rounding error
        // decides them.
        tables.TbCommonConfig.BaseUpgradeCostMul = 0.25f;
        tables.TbProducer.Get(2).Floor = 1;
    });
    Start();
    LevelTo(Open(2), 5);
    // Two prices are needed to tell the rules apart. To even, 2.5 gives 2 and 3.5 gives 4.
    // Rounding halves up would give 3 for the first, and rounding them down 3 for the second.
    EXPECT_EQ(GetProducerLevelUpCost(GetProducer(2)), 2);
    LevelTo(GetProducer(2), 7);
    EXPECT_EQ(GetProducerLevelUpCost(GetProducer(2)), 4);
}

TEST_F(Economy, IncomePerSecondCountsConfirmedProducersAndTheRareItemInProduction) {
    Tune([](Tables& tables) {
        // Opens the gate at level 1, so the first producer can make a rare item at once.
        tables.TbFeature.Get(tables.TbProducerConfig.ProducerRareItemFeatureId).ActiveValue = 1;
    });
    Start();
    Producer& first = Open(1);
    Player().SetMoney(2000);
    // Bought but not confirmed, so the second producer must not count: 7 every 2 seconds is the
    // first one alone.
    ASSERT_TRUE(ProducerComponentSystem::UnlockChild(first.RequireParent<ProducerComponent>(), 2));
    EXPECT_EQ(GetTotalIncomeInSecond(), 7.0 / 2);

    Item& rare = ProducerSystem::GenProductionItem(first);
    EXPECT_EQ(rare.price, 14);
    EXPECT_EQ(GetProductionOnceTime(first), 0.25f);
    EXPECT_EQ(GetAProductMaxCount(first), 6);
    // The rare item sells for twice the usual 7, and its cycle is 6 times 0.25, or 1.5 seconds,
    // instead of 2.
    EXPECT_EQ(GetTotalIncomeInSecond(), 14 / 1.5);

    // Without an item in production the producer counts with its usual 7 every 2 seconds again, as
    // the last check shows.
    first.productionItem = nullptr;
    EXPECT_EQ(ItemSystem::OnSale(rare), 7);
    Open(5);
    EXPECT_EQ(GetTotalIncomeInSecond(), 3.5 + 97'000.0 / 2);
}

TEST_F(Economy, AnAbsencePaysItsWholePeriodsUpToTheLimit) {
    Start();
    Open(1);
    // The second world earns while the player looks at the first.
    for (const double incomePerSecond : {3.5, 3.5 + 97'000.0 / 2}) {
        if (incomePerSecond > 3.5) Open(5);
        // A period is 60 seconds and pays 10 seconds of income. Unfinished periods are dropped, so
        // 119 seconds pay one, and 60 periods are the limit. A clock set back gives a negative
        // value, which has to be tested for before a claim.
        for (const auto [seconds, periods] : {std::pair{59, 0}, {119, 1}, {120, 2}, {100'000, 60}, {-600, -10}}) {
            Restart(seconds);
            EXPECT_EQ(GetRewardValue(Offline()), incomePerSecond * 10 * periods) << seconds;
        }
    }

    Tune([](Tables& tables) { tables.TbOfflineRevenueConfig.OfflineRevenueCalDuration = 0; });
    // The same 120 seconds paid two periods above. A duration of zero pays nothing.
    Restart(120);
    EXPECT_EQ(GetRewardValue(Offline()), 0);
}

TEST_F(Economy, TheOfflineRewardIsKeptUntilItIsClaimedOnce) {
    Start();
    Open(1);
    Player().SetMoney(0);
    GoAway(120);
    EXPECT_EQ(GetRewardValue(Offline()), 70);
    // An offer that is waiting is neither added to nor worked out again: 600 seconds would have
    // been worth 350.
    GoAway(600);
    EXPECT_EQ(GetRewardValue(Offline()), 70);

    ClaimAdReward(Offline());
    // The claim with an advertisement pays three times 70 and uses the offer up, so this second
    // claim adds nothing to the 210.
    ClaimReward(Offline());
    EXPECT_EQ(Player().Money(), 210);

    GoAway(60);
    EXPECT_EQ(GetRewardValue(Offline()), 35);
    ClaimReward(Offline());
    EXPECT_EQ(Player().Money(), 245);
}

// Each start here works the offer out as its window would, and shows none. A clock set back owes nothing.
TEST_F(Economy, AQuitPaysAnOfferThatIsWorkedOutAndNotClaimedOnce) {
    const struct {
        const char* quit;
        int away;
        bool isWorkedOut, isClaimed;
        double owed;
    } cases[] = {{"before it is worked out", 120, false, false, 70},
                 {"before its window shows", 120, true, false, 70},
                 {"after it is claimed", 120, true, true, 70},
                 {"after the clock went back", -120, true, false, 0}};
    for (const auto& [quit, away, isWorkedOut, isClaimed, owed] : cases) {
        SCOPED_TRACE(quit);
        // Each case begins with a new game, so nothing owed from the case before can be paid here.
        services.files->files.clear();
        Start();
        Open(1);
        Player().SetMoney(1000);
        Restart(away);
        // Puts the offer back to the state before it was worked out, with neither a value nor a
        // time up to which it was counted.
        if (!isWorkedOut) std::tie(Offline().cacheRewardValue, Offline().countedUntil) = std::tuple(0, std::nullopt);
        if (isClaimed) ClaimReward(Offline());

        Restart();
        // The absence may have been paid by the quit or may still be on offer. Claiming what is
        // left makes the total comparable, and an amount paid both ways would show as 140.
        if (GetRewardValue(Offline()) > 0) ClaimReward(Offline());
        EXPECT_EQ(Player().Money(), 1000 + owed);
        Restart();
        EXPECT_EQ(GetRewardValue(Offline()), 0);
    }
}

}  // namespace
}  // namespace game
