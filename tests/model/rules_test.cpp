/*
 * Checks the arithmetic and limits of money, gems, countdowns, levels, counters and a registry by
 * id, against a started game scene. Both fixtures start the game in their constructors, so a test
 * body finds the scene ready. Wallet also listens to the refresh events, which lets a test compare
 * the balance that was stored with the one that was announced. The timer tests move time on with
 * Wait, in seconds, while durations and rest times are in milliseconds.
 */
#include <cfloat>
#include <climits>
#include <cmath>

#include "core/time/timer_invoke_type.h"
#include "model/player/game_stats.h"
#include "model/rules/counters.h"
#include "model/rules/level.h"
#include "model/rules/timers.h"
#include "tests/support/game_test.h"

namespace game {
namespace {

using testing::ElementsAre;

struct Wallet : GameTest {
    // Static because the handlers below are turned into plain function pointers by the unary plus
    // and so cannot capture the fixture.
    static inline double lastAsked = 0;

    Wallet() {
        List([](TypeList& types) {
            types.Event(+[](EntityScene&, const MoneyRefreshEvent& event) { lastAsked = event.newData; });
            types.Event(+[](EntityScene&, const GemRefreshEvent& event) { lastAsked = event.newData; });
        });
        Start();
    }
};

// The rows run on one wallet without a reset, so NAN keeps the 4 that the row before it stored.
// Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4. The event carries the rounded amount
// before it is raised to zero, hence -2 announced for -2.5 but 0 stored.
TEST_F(Wallet, MoneyIsAlwaysAFiniteWholeNumberAndNeverNegative) {
    EXPECT_EQ(Player().Money(), 5);
    EXPECT_FALSE(GameStatsOf(Scene()).hasGotMoney);
    const struct {
        double set, stored, announced;
    } cases[] = {{2.5, 2, 2},  {3.5, 4, 4}, {NAN, 4, 4}, {1e6 + 0.5, 1e6, 1e6}, {INFINITY, DBL_MAX, DBL_MAX},
                 {-2.5, 0, -2}};
    for (const auto [set, stored, announced] : cases) {
        Player().SetMoney(set);
        EXPECT_EQ(Player().Money(), stored) << set;
        EXPECT_EQ(lastAsked, announced) << set;
    }
    EXPECT_TRUE(GameStatsOf(Scene()).hasGotMoney);
}

TEST_F(Wallet, GemsStayBetweenZeroAndTheLargestInt) {
    Player().SetGem(-5);
    EXPECT_EQ(Player().Gem(), 0);
    EXPECT_EQ(lastAsked, -5);
    // Asking for a negative amount leaves the flag unset; it is set once gems really come in.
    EXPECT_FALSE(GameStatsOf(Scene()).hasGotGem);
    Player().AddGem(INT_MAX);
    // The balance is already INT_MAX here, so 9 more would overflow an int unless the sum is
    // capped.
    RewardHelper::GainReward(Scene(), {.Type = ERewardType::Gem, .IntValue = 9});
    EXPECT_EQ(Player().Gem(), INT_MAX);
    EXPECT_TRUE(GameStatsOf(Scene()).hasGotGem);
}

// 100.5 is refused although rounding to even would make it 100, and 99.5 leaves 0 because half a
// coin cannot be kept. A price of type None passes CanCost, yet Cost returns false and takes
// nothing.
TEST_F(Wallet, APriceIsPaidWholeOrNotAtAll) {
    const struct {
        CurrencyInfo price;
        bool canPay, pays;
        double money;
        int gems;
    } cases[] = {{CurrencyInfo::Money(100), true, true, 0, 3},       {CurrencyInfo::Money(99.5), true, true, 0, 3},
                 {CurrencyInfo::Money(100.5), false, false, 100, 3}, {CurrencyInfo::Money(NAN), false, false, 100, 3},
                 {CurrencyInfo::Gems(3), true, true, 100, 0},        {CurrencyInfo::Gems(4), false, false, 100, 3},
                 {{CurrencyType::None, 1, 1}, true, false, 100, 3}};
    for (const auto& [price, canPay, pays, money, gems] : cases) {
        // Refilled for each row, since a paid price would otherwise leave less for the next one.
        Player().SetMoney(100);
        Player().SetGem(3);
        EXPECT_EQ(PlayerInfoComponentSystem::CanCost(Player(), price), canPay);
        EXPECT_EQ(PlayerInfoComponentSystem::Cost(Player(), price), pays);
        EXPECT_EQ(std::pair(Player().Money(), Player().Gem()), std::pair(money, gems));
    }
}

// A cool-down is the simplest owner of a countdown.
struct Timers : GameTest {
    Timers() { Start(); }

    static WrapCoolDownComponent& CoolDownOf(std::int64_t duration) {
        auto& coolDown = Scene().AddChild<WrapCoolDownComponent>();
        WrapCoolDownComponentSystem::StartAction(coolDown, duration);
        return coolDown;
    }
};

TEST_F(Timers, ACountdownEndsOnTheFirstTickThatUsesItUp) {
    for (const auto [duration, ticks] : {std::pair{0, 0}, {1000, 1}, {1001, 2}, {2500, 3}}) {
        const WrapCoolDownComponent& coolDown = CoolDownOf(duration);
        int seconds = 0;
        // The bound of 9 makes a countdown that never ends fail the test instead of hanging it.
        for (; coolDown.isCoolDown && seconds < 9; ++seconds) Wait(1);
        EXPECT_EQ(seconds, ticks);
        EXPECT_EQ(coolDown.actionTimer->restTime, 0);
    }
}

TEST_F(Timers, ACountdownIsLengthenedOnlyByAddingAndStandsStillInAPause) {
    using namespace WrapRepeatedRestTimerSystem;
    WrapCoolDownComponent& coolDown = CoolDownOf(3000);
    WrapRepeatedRestTimer& timer = *coolDown.actionTimer;
    // A start during a running countdown changes nothing: the total below is 3000 + 5000 = 8000,
    // without the 60'000.
    WrapCoolDownComponentSystem::StartAction(coolDown, 60'000);
    EXPECT_FALSE(AddRestTimeAndCheckStart(timer, TimerInvokeType::CoolDown, 5000, coolDown));

    // Expiry still comes after 8 seconds of the pause, while restTime keeps its 8000 and only
    // shrinks after the restart.
    TimeScaleComponent::Instance().Pause();
    Wait(7);
    EXPECT_FALSE(IsExpired(timer));
    Wait(1);
    EXPECT_TRUE(IsExpired(timer));
    EXPECT_EQ(timer.restTime, 8000);

    TimeScaleComponent::Instance().Restart();
    Wait(2);
    Stop(timer);
    Wait(2);
    EXPECT_EQ(timer.restTime, 6000);
}

TEST_F(Timers, ALoadedCountdownIsContinuedOnceAndOnlyContinueMindsTheDeviceClock) {
    using namespace WrapRepeatedRestTimerSystem;
    auto& owner = Scene().AddChild<WrapCoolDownComponent>();
    WrapRepeatedRestTimer& timer = *owner.actionTimer;
    // Sets by hand what a loaded save would hold: a countdown marked as running, with no timer
    // behind it yet.
    timer.hasTimer = true;
    timer.restTime = 40'000;
    EXPECT_FALSE(Continue(timer, TimerInvokeType::CoolDown));
    EXPECT_TRUE(ContinueWithTarget(timer, TimerInvokeType::CoolDown, owner));

    // A finish time far ahead rules out the clock as a reason for Continue to refuse, so only the
    // timer already running can prevent a second one. One timer leaves 30 of 40 seconds, 0.75; two
    // would leave 20, 0.5.
    timer.finishTime = INT64_MAX;
    Continue(timer, TimerInvokeType::CoolDown);
    ContinueWithTarget(timer, TimerInvokeType::CoolDown, owner);
    Wait(10);
    EXPECT_EQ(GetProgress(timer), 0.75f);
}

TEST_F(Timers, HoldersRunOneTimerAtATime) {
    auto& counter = Scene().AddChild<AccumulateSecondComponent>();
    AccumulateSecondComponentSystem::Start(counter);
    AccumulateSecondComponentSystem::Start(counter);
    auto& once = WrapOnceTimerFactory::NewChild(counter);
    EXPECT_TRUE(WrapOnceTimerSystem::Start(once, TimerInvokeType::AccumulateSecond, 1500));
    EXPECT_FALSE(WrapOnceTimerSystem::Start(once, TimerInvokeType::AccumulateSecond, 1500));
    Wait(3);
    counter.actionTimer->Dispose();
    Wait(3);
    // Three seconds from the repeating timer, although it was started twice, and one from the
    // single 1500 ms timer, which reports to the same counter. The seconds after Dispose add
    // nothing.
    EXPECT_EQ(counter.seconds, 3 + 1);

    auto& wait = Scene().AddChild<WrapWaitTimer>();
    const KoTask<> waiting = WrapWaitTimerSystem::Start(wait, 5000);
    EXPECT_TRUE(wait.hasTimer);
    // Stopping completes the task at once, so whoever awaits it is not left suspended.
    WrapWaitTimerSystem::Stop(wait);
    EXPECT_TRUE(waiting.IsCompleted());
    EXPECT_FALSE(wait.hasTimer);
}

using Rules = Timers;

TEST_F(Rules, ExperienceBuysLevelsUpToTheMaximum) {
    using namespace WrapLevelComponentSystem;
    auto& level = Scene().AddChild<WrapLevelComponent>();
    SetMaxLevel(level, 4);
    AddExp(level, 100);
    EXPECT_FALSE(LevelUpByAddExp(level));
    DoLevelUpByAddExp(level);
    EXPECT_EQ(std::pair(level.level, level.exp), std::pair(2, 0.0f));

    // At 100 a level, 950 pays for levels 3 and 4 and leaves 750; the point added at the maximum
    // is not kept.
    AddExp(level, 950);
    EXPECT_TRUE(LevelUpByAddExp(level));
    AddExp(level, 1);
    EXPECT_EQ(std::pair(level.level, level.exp), std::pair(4, 750.0f));
}

TEST_F(Rules, CountersStopOrStartAgainAtTheirLimit) {
    auto& daily = WrapDailyTimesFactory::NewChild(Scene(), 2);
    auto& counter = Scene().AddChild<WrapCounter>(3, true);
    std::vector<bool> hasUseLeft, hasReached;
    for (int i = 0; i < 4; ++i) {
        WrapDailyTimesSystem::AddTimes(daily);
        // IsMax answers true while a use is left, so it turns false on the second of two uses.
        hasUseLeft.push_back(WrapDailyTimesSystem::IsMax(daily));
        hasReached.push_back(WrapCounterSystem::AddCount(counter, 1));
    }
    EXPECT_THAT(hasUseLeft, ElementsAre(true, false, false, false));
    EXPECT_EQ(daily.times, 2);
    EXPECT_THAT(hasReached, ElementsAre(false, false, true, false));
}

TEST_F(Rules, ARegistryRefusesARepeatedIdAndDisposesWhatItRemoves) {
    using namespace ConfigIdChildDictNotSerializeComponentSystem;
    struct Member final : Entity {
        void Awake(int) {}
    };
    auto& registry = ConfigIdChildDictNotSerializeComponentFactory::NewComponent(Scene());
    // The Ref does not own the member and turns false once the member is disposed, which shows
    // below that Remove does more than forget the id.
    const Ref<Member> member = AddToDict<Member>(registry, Scene(), 7);
    EXPECT_THROW(AddToDict<Member>(registry, Scene(), 7), std::invalid_argument);
    // Removing an id that was never added is harmless, and the refused repeat has not displaced
    // the first member.
    Remove(registry, 8);
    EXPECT_EQ(Get<Member>(registry, 7), member);
    Remove(registry, 7);
    EXPECT_FALSE(member);
    EXPECT_EQ(GetValueCount(registry), 0);
}

}  // namespace
}  // namespace game
