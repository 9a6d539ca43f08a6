/*
 * Tests how worlds are unlocked, chained, paid, progressed and reset, on the small town's two
 * worlds. A test starts the game, acts through the world systems, and often restarts to see what
 * the save kept. Where events matter, they are traced by name and taken in order. Tracing, tuning
 * and extra types act on later starts, so they come before Start().
 */
#include <cmath>

#include "features/achievements/achievement.h"
#include "model/player/game_stats.h"
#include "model/rules/level.h"
#include "tests/support/game_test.h"

namespace game {
namespace {

using namespace WorldComponentSystem;
using testing::ElementsAre;

using TheWorlds = GameTest;

// Moving on wraps from the last world to the first, while asking for the next or the previous
// world stops at the ends of the chain.
TEST_F(TheWorlds, EveryStartIsInTheFirstAndTheChainWrapsOnlyForwards) {
    TraceEvents<WorldUnlockEvent, CheckIllustratedEvent>();
    Start();
    EXPECT_THAT(TakeTrace(), ElementsAre("WorldUnlockEvent"));
    EXPECT_FALSE(IsUnlock(GetWorld(2)));
    // The first world is unlocked by the start itself, so unlocking it again reports false.
    EXPECT_FALSE(UnlockChild(Worlds(), 1));
    EXPECT_FALSE(GetCurrentPre(Worlds()));
    // From world 1 the steps lead to 2, wrap to 1 and lead to 2 again. World 2 can become current
    // although it is still locked.
    for (const int id : {2, 1, 2}) {
        SetNextAsCurrent(Worlds());
        EXPECT_EQ(ConfigIdOf(*GetCurrent(Worlds())), id);
    }
    EXPECT_FALSE(GetCurrentNext(Worlds()));

    Restart();
    EXPECT_THAT(TakeTrace(), ElementsAre("CheckIllustratedEvent", "CheckIllustratedEvent"));
    // The loop left world 2 current, so finding 1 shows that a restart does not keep the choice.
    EXPECT_EQ(ConfigIdOf(*GetCurrent(Worlds())), 1);
}

// The halves tell when rounding happens: rounded one by one they would give 0 or 2, but summed
// first they give exactly 1.
TEST_F(TheWorlds, SaleMoneyIsRoundedOnlyWhenCollectedAndIsNotSaved) {
    Start();
    WorldSystem::AddMoney(GetWorld(), 0.5);
    WorldSystem::AddMoney(GetWorld(), 0.5);
    EXPECT_EQ(GetWorld().saleTimes, 2);
    EXPECT_TRUE(GameStatsOf(Scene()).hasGotSaleMoney);
    EXPECT_EQ(WorldSystem::ClearMoney(GetWorld()), 1);
    EXPECT_EQ(GetWorld().saleTimes, 0);

    Restart();
    WorldSystem::AddMoney(GetWorld(), 100);
    GoAway(5);  // saves, and leaves the takings waiting
    EXPECT_EQ(GetWorld().saleMoney, 100);
    Crash();
    Start();
    EXPECT_EQ(WorldSystem::ClearMoney(GetWorld()), 0);
    // The small town starts with 5 and the first collection added 1. The 100 went with the crash,
    // which collects nothing.
    EXPECT_EQ(Player().Money(), 6);
}

// What waits on the sale button is not saved, so a quit collects it in every world, as the button would have.
TEST_F(TheWorlds, AQuitCollectsTheSaleMoneyThatWaitsInEveryWorldOnce) {
    // Looks the achievement up at each use, because every start builds the worlds anew.
    const auto firstAchievement = [](int world) -> Achievement& {
        return *MembersOf<Achievement>(GetWorld(world).Require<AchievementComponent>()).front();
    };
    const struct {
        double first, second;  // waiting in each world
    } cases[] = {{0, 0}, {100.4, 0}, {0, 2000}, {100.4, 2000}};
    for (const auto& [first, second] : cases) {
        SCOPED_TRACE(testing::Message() << first << " and " << second);
        // Without files the next start is a new game, so no case inherits from the one before.
        services.files->files.clear();
        Start();
        ASSERT_TRUE(UnlockChild(Worlds(), 2));
        for (const int world : {1, 2}) {
            AchievementComponentSystem::Activate(GetWorld(world).Require<AchievementComponent>(), 99, 99);
        }
        // A zero is not added at all, so that a world without takings has had no sale.
        if (first > 0) WorldSystem::AddMoney(GetWorld(1), first);
        if (second > 0) WorldSystem::AddMoney(GetWorld(2), second);
        const double money = Player().Money();
        Quit();

        Start();
        // The player's money is rounded after each world. From 5, the last case gives 105.4,
        // rounded to 105, and then 2105.
        EXPECT_EQ(Player().Money(), std::nearbyint(std::nearbyint(money + first) + second));
        EXPECT_EQ(std::pair(GetWorld(1).saleMoney, GetWorld(2).saleMoney), std::pair(0.0, 0.0));
        // The achievement counts the amount before rounding, so 100.4 stays 100.4.
        EXPECT_EQ(firstAchievement(1).totalAchievementPoint, first);
        EXPECT_EQ(firstAchievement(2).totalAchievementPoint, second);
        EXPECT_EQ(GameStatsOf(Scene()).hasClickSaleBtn, first > 0 || second > 0);
        // Each world that had takings counts as one press, so the second-click flag needs both.
        EXPECT_EQ(GameStatsOf(Scene()).hasSecondClickSaleBtn, first > 0 && second > 0);
        // A second quit with nothing waiting must leave money and points as they were.
        Quit();
        Start();
        EXPECT_EQ(firstAchievement(1).totalAchievementPoint, first);
        EXPECT_EQ(Player().Money(), std::nearbyint(std::nearbyint(money + first) + second));
        Quit();
    }
}

// Only the 90 hidden seconds are paid, at 3.5 a second. The second Show has no Hide before it, so
// it publishes its event but adds no money.
TEST_F(TheWorlds, AHiddenWorldIsPaidForItsSecondsWhenShown) {
    TraceEvents<WorldSaleMoneyRefreshEvent, ShowWorldEvent>();
    Start();
    Open(1);
    Restart();
    WorldSystem::Hide(GetWorld());
    Wait(90);
    WorldSystem::Show(GetWorld());
    Wait(5);
    WorldSystem::Show(GetWorld());
    EXPECT_EQ(GetWorld().saleMoney, 90 * 3.5);
    EXPECT_THAT(TakeTrace(), ElementsAre("WorldSaleMoneyRefreshEvent", "ShowWorldEvent", "ShowWorldEvent"));
}

TEST_F(TheWorlds, ProgressPaysItsRewardsOnTheWayToTheGoal) {
    TraceEvents<WorldProgressEvent, WorldProgressRewardEvent>();
    Start();
    WorldSystem::AddProgress(GetWorld());
    Restart();
    // One step was made before the restart, so the second in total reaches the reward at 2 and the
    // third the goal at 3. The fourth publishes nothing.
    for (int i = 0; i < 3; ++i) WorldSystem::AddProgress(GetWorld());
    EXPECT_THAT(TakeTrace(), ElementsAre("WorldProgressEvent", "WorldProgressEvent", "WorldProgressRewardEvent",
                                         "WorldProgressEvent"));
    EXPECT_EQ(Player().Gem(), 7);
    EXPECT_TRUE(WorldSystem::IsProgressMax(GetWorld()));
}

TEST_F(TheWorlds, ALevelGoesToTheProgressOfItsOwnWorldButTheRareItemsOfTheCurrentOne) {
    // These run after the small town's own tuning, which puts the gates out of reach.
    Tune([](Tables& tables) {
        tables.TbFeature.Get(tables.TbWorldConfig.WorldProgressFeatureId).ActiveValue = 2;
        tables.TbFeature.Get(tables.TbProducerConfig.ProducerRareItemFeatureId).ActiveValue = 2;
    });
    List([](TypeList& types) {
        types.Event(+[](EntityScene&, const WorldProgressFeatureActiveEvent& event) {
            Trace("progress of " + std::to_string(ConfigIdOf(*event.data)));
        });
    });
    Start();
    LevelTo(Open(5), 4);
    EXPECT_THAT(TakeTrace(), ElementsAre("progress of 2"));
    for (const auto [lineId, isOn] : {std::pair{1, true}, {2, true}, {3, false}}) {
        EXPECT_EQ(GetLine(lineId).Require<ProducerComponent>().producerRareItemFeatureComponent->active, isOn);
    }
}

TEST_F(TheWorlds, AResetOfAFullWorldStartsItsPartsAfresh) {
    TraceEvents<WorldResetEvent>();
    Start();
    Player().SetMoney(1000);
    for (const int id : {1, 2, 3}) Open(id);
    // World 1 has four producers, and with only three open the reset is refused and publishes no
    // event.
    EXPECT_FALSE(WorldSystem::Reset(GetWorld()).GetResult());
    const Ref<Producer> old = Open(4);
    EXPECT_TRUE(WorldSystem::Reset(GetWorld()).GetResult());
    EXPECT_THAT(TakeTrace(), ElementsAre("WorldResetEvent"));
    // The reference empties because the reset destroys the old producer instead of clearing it.
    EXPECT_FALSE(old);

    Restart();
    EXPECT_TRUE(UnlockedProducersOf(GetWorld()).empty());
    EXPECT_EQ(Player().Money(), 1000);
}

}  // namespace
}  // namespace game
