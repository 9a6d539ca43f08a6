/*
 * Follows the flying gifts from the delay before one appears to the reward it gives. The view is
 * replaced by hooks that load nothing and write the id of each appearing gift to the trace, so a
 * test can see which gift was drawn and when. The tuning gives a delay of 5 seconds and effects of
 * 10.
 */
#include "features/gifts/flying_object.h"
#include "model/presentation_hooks.h"
#include "tests/features/feature_test.h"

namespace game {
namespace {

using enum EFlyingObjectType;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class GiftTest : public FeatureTest {
protected:
    void SetUp() override {
        // The flag is static and outlasts a test, so each one has to begin by clearing it.
        loadFails = false;
        // The hooks are listed before the game starts, so that they are there for the first gift.
        List([](TypeList& types) {
            types.Add(FlyingObjectViewHooks{
                .load = Load,
                .appear = [](FlyingObject& gift) { Trace("gift " + std::to_string(ConfigIdOf(gift))); },
            });
            types.Add(PresentationHooks{.onSaleMoney = [] { Trace("sale"); }});
        });
        StartWithFeatures();
    }

    // The co_return makes this a coroutine, so the exception passes through the KoTask instead of
    // straight to the caller.
    static KoTask<> Load(FlyingObject& /*gift*/) {
        if (loadFails) throw std::runtime_error("no such template");
        co_return;
    }
    static FlyingObjectComponent& Gifts() { return Scene().Require<FlyingObjectComponent>(); }
    static FlyingObject& Gift(EFlyingObjectType type) { return *FlyingObjectComponentSystem::GetChild(Gifts(), type); }

    static inline bool loadFails = false;
};

TEST_F(GiftTest, OneComesAfterTheDelayAndNoOtherUntilItIsGone) {
    Wait(4);
    // The delay stands still behind the advertisement: 4 seconds before it and 1 after make up the
    // 5.
    WatchAdvertisement(30);
    EXPECT_THAT(TakeTrace(), IsEmpty());
    Wait(1);
    EXPECT_THAT(TakeTrace(), SizeIs(1));
    // Four more delays would fit in here, but the waiting gift holds the next one back.
    Wait(20);
    EXPECT_THAT(TakeTrace(), IsEmpty());

    Restart();
    FlyingObjectComponentSystem::ContinueActionTimer(Gifts());
    Wait(20);
    // After loading a gift comes once more, and again just one, although the 20 seconds exceed the
    // delay several times.
    EXPECT_THAT(TakeTrace(), SizeIs(1));
}

TEST_F(GiftTest, OneWhoseEffectRunsIsNotDrawnAndWithNoneLeftTheDelayStartsAgain) {
    FlyingObjectSystem::ClaimActionAdReward(Gift(SpeedUp));
    FlyingObjectSystem::ClaimActionAdReward(Gift(AutomaticCollection));
    // Ends the delay by hand to draw at once. With the other two effects running, only gift 2 can
    // be drawn each time.
    for (int draw = 0; draw < 20; ++draw) FlyingObjectComponentSystem::FinishReappear(Gifts());
    EXPECT_EQ(TakeTrace(), Lines(20, "gift 2"));

    FlyingObjectSystem::ClaimActionAdReward(Gift(FreeMoney));
    FlyingObjectComponentSystem::FinishReappear(Gifts());
    EXPECT_THAT(TakeTrace(), IsEmpty());
    // With all three effects running there is nothing to draw, so the timer must be set again or
    // gifts would stop coming.
    EXPECT_TRUE(WrapRepeatedTimerSystem::HasTimer(*Gifts().reappearTimer));
}

TEST_F(GiftTest, AViewThatFailsToLoadIsLoggedAndTheNextGiftStillComes) {
    loadFails = true;
    Wait(5);
    EXPECT_THAT(TakeTrace(), ElementsAre(testing::HasSubstr("no such template")));
    loadFails = false;
    // The failed gift must not count as still present, or this second delay would bring nothing.
    Wait(5);
    EXPECT_THAT(TakeTrace(), ElementsAre(testing::StartsWith("gift")));
}

TEST_F(GiftTest, EachKindGivesItsReward) {
    // Worked out before the claim, from 120 seconds of the current income.
    const double expected = Player().Money() + 120 * Income();
    FlyingObjectSystem::ClaimMoneyAdReward(Gift(FreeMoney));
    EXPECT_EQ(Player().Money(), expected);

    FlyingObjectSystem::ClaimActionAdReward(Gift(SpeedUp));
    FlyingObjectSystem::ClaimActionAdReward(Gift(AutomaticCollection));
    Wait(3);
    Restart(3600);
    FlyingObjectComponentSystem::ContinueActionTimer(Gifts());
    // A second call must not add a ticker, which would use up the remaining 7 seconds too fast.
    FlyingObjectComponentSystem::ContinueActionTimer(Gifts());
    Wait(6);
    // 3 seconds before the restart and 6 after it leave 1 of the 10, so the speed is still 1 +
    // 0.5.
    EXPECT_EQ(Speed(), 1.5f);
    Wait(3);
    EXPECT_EQ(Speed(), 1);
    // One sale for each second of the effect, so neither the hour away nor the repeated calls
    // added or lost any.
    EXPECT_EQ(std::ranges::count(TakeTrace(), "sale"), 10);
}

}  // namespace
}  // namespace game
