/*
 * Checks what the shop sells: gems for watching advertisements, a profit boost that doubles prices
 * for a time, and a time warp that pays an hour of income at once. Each test starts from 25 gems
 * and a price noted before any purchase, so gems left and price ratios tell what was bought.
 * Purchases report success by their result, and a refused one must leave the gems alone. Boost
 * events are traced from before the start, which lets the tests show that a boost begins and ends
 * once.
 */
#include "features/store/gem_trade.h"
#include "features/store/in_game_store.h"
#include "features/store/profit_boost.h"
#include "features/store/time_wrap.h"
#include "tests/features/feature_test.h"

namespace game {
namespace {

using testing::ElementsAre;

class StoreTest : public FeatureTest {
protected:
    void SetUp() override {
        // Set up before the start, so that an event published during it would be caught as well.
        TraceEvents<ProfitBoostStartActionEvent, ProfitBoostStopActionEvent>();
        StartWithFeatures();
        Player().SetGem(25);
        price = Price();
    }

    static InGameStoreComponent& Store() { return Scene().Require<InGameStoreComponent>(); }
    static ProfitBoostComponent& Boost() { return Store().Require<ProfitBoostComponent>(); }
    static bool BuyBoost(int id) {
        return ProfitBoostPurchaseItemSystem::Purchase(*MembersOf<ProfitBoostPurchaseItem>(Boost()).at(id - 1));
    }

    double price = 0;
};

TEST_F(StoreTest, GemsForAnAdvertisementRunOutUntilTheNextDayWhichRefillsThemWhateverIsLeft) {
    const auto claim = [] { return GemTradeAdItemSystem::ClaimReward(GemTradeAdItemOf(Scene())); };
    EXPECT_TRUE(claim());
    EXPECT_TRUE(claim());
    Restart(60);
    EXPECT_FALSE(claim());
    // Two claims at 5 gems each. The refusal after the restart shows that the count is saved.
    EXPECT_EQ(Player().Gem(), 35);
    Restart(24 * 3600);
    // Despite its name the field holds the claims that are left: it is back at 2 with none made
    // today.
    EXPECT_EQ(GemTradeAdItemOf(Scene()).claimedRewardTimes, 2);

    EXPECT_TRUE(claim());
    Restart(24 * 3600);
    // One claim was left over, and the new day sets the count to 2 instead of adding to it, which
    // would give 3.
    EXPECT_EQ(GemTradeAdItemOf(Scene()).claimedRewardTimes, 2);
}

TEST_F(StoreTest, AProfitBoostDoublesPricesAndASecondOneLengthensIt) {
    EXPECT_TRUE(BuyBoost(1));
    Wait(50);
    // A boost costs 10 gems and lasts 60 seconds. The second brings the total to 120, reached by
    // 50 + 69 + 1, and the price stays at double instead of four times. The advertisement's 30
    // seconds are not used up.
    EXPECT_TRUE(BuyBoost(1));
    EXPECT_FALSE(BuyBoost(1));
    EXPECT_EQ(Player().Gem(), 5);
    WatchAdvertisement(30);
    Wait(69);
    EXPECT_EQ(Price(), 2 * price);
    Wait(1);
    EXPECT_EQ(Price(), price);
    EXPECT_THAT(TakeTrace(), ElementsAre("ProfitBoostStartActionEvent", "ProfitBoostStopActionEvent"));
}

TEST_F(StoreTest, AProfitBoostKeepsItsTimeAcrossAnAbsenceUnlessTheDeviceClockPassesItsEnd) {
    BuyBoost(1);
    Restart(50);
    Wait(5);
    // Of the 60 seconds only the 5 played are gone, in milliseconds.
    EXPECT_EQ(Boost().actionTimer->restTime, 55'000);
    EXPECT_EQ(Price(), 2 * price);
    // The device clock now stands at 50 + 5 + 5 = 60 seconds after the purchase, which ends the
    // boost although 55 seconds were unplayed.
    Restart(5);
    EXPECT_EQ(Price(), price);
    EXPECT_THAT(TakeTrace(), ElementsAre("ProfitBoostStartActionEvent", "ProfitBoostStopActionEvent"));
}

TEST_F(StoreTest, AProfitBoostOfNoDurationCostsNothingAndAVeryLongOneDoesNotOverflow) {
    EXPECT_FALSE(BuyBoost(2));
    EXPECT_EQ(Player().Gem(), 25);
    EXPECT_TRUE(BuyBoost(3));
    // More milliseconds than a signed 32-bit number can hold, whose top is 2'147'483'647.
    EXPECT_EQ(Boost().actionTimer->restTime, 3'000'000'000);
}

TEST_F(StoreTest, ATimeWarpPaysTheIncomeOfThatMoment) {
    auto& warp = *MembersOf<TimeWrapPurchaseItem>(Store().Require<TimeWrapComponent>()).at(0);
    // Worked out before the boost is bought, hence the factor of 2 for the doubled income at the
    // time of the warp.
    const double expected = Player().Money() + 2 * Income() * 3600;
    BuyBoost(1);
    EXPECT_TRUE(TimeWrapPurchaseItemSystem::Purchase(warp));
    EXPECT_FALSE(TimeWrapPurchaseItemSystem::Purchase(warp));
    EXPECT_EQ(Player().Money(), expected);
    EXPECT_EQ(Player().Gem(), 5);
}

}  // namespace
}  // namespace game
