#include "features/ads/ad_component.h"
#include "features/ads/ad_interstitial_loop.h"
#include "model/presentation_hooks.h"
#include "tests/features/feature_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class AdsTest : public FeatureTest {
protected:
    AdsTest() {
        TraceEvents<AdInterstitialShowEvent>();
        List([](TypeList& types) { types.Add(PresentationHooks{.showAdNotReady = [] { Trace("not ready"); }}); });
    }

    engine::Advertisements& Service() { return *services.advertisements; }
    void Request(Entity& owner, std::string_view name = "xyz") {
        ShowRewardedAd(owner, name, [] { Trace("reward"); });
        Service().Update();
    }
    static bool IsPaused() { return Scene().Require<TimeScaleComponent>().isTimePause; }
    // Reports an action straight to the idle speed-up, which stands for the player touching the
    // screen.
    static void Touch() {
        const auto& loop = AdsOf(Scene()).Require<AdInterstitialComponent>().Require<AdInterstitialLoopComponent>();
        AdInterstitialLoopIdleSpeedUpComponentSystem::OnAction(loop.Require<AdInterstitialLoopIdleSpeedUpComponent>());
    }

    // Both give up at 100.
    int SecondsUntilDue(const std::function<bool(int second)>& touches) {
        int second = 0;
        // TakeTrace empties the trace at each check, so the event that ends one measurement cannot
        // end the next. An event after the 40th wait gives 40.
        for (; second < 100 && TakeTrace().empty(); ++second) {
            if (touches(second)) Touch();
            Wait(1);
        }
        return second;
    }
    int DeclinesUntilShown() {
        int declines = 0;
        for (; declines < 100 && !Service().Showing(); ++declines) {
            CountDeclinedOffer(Scene());
            Service().Update();
        }
        // Without this the advertisement would stay on screen and the next call would return 0 at
        // once.
        Service().Close(false);
        return declines;
    }
};

TEST_F(AdsTest, OnlyAnAdvertisementWatchedToTheEndRewardsAndOnlyAnOwnerThatIsStillThere) {
    Start();
    Request(Scene());
    EXPECT_EQ(Service().LastPlacement(), "abc_xyz");
    EXPECT_TRUE(IsPaused());
    Service().Close(false);
    EXPECT_FALSE(IsPaused());

    // The owner goes while its advertisement is on screen, so even a full viewing must not call
    // the reward.
    Entity& owner = Scene().AddChild<Entity>();
    Request(owner);
    owner.Dispose();
    Wait(1);
    Service().Close(true);
    // The trace has not been read before, so this also covers the advertisement closed early
    // above.
    EXPECT_THAT(TakeTrace(), IsEmpty());

    Request(Scene());
    Service().Close(true);
    EXPECT_THAT(TakeTrace(), ElementsAre("reward"));
}

TEST_F(AdsTest, ARequestThatCannotBeMetLeavesTheGameRunning) {
    Start();
    Request(Scene(), "");
    EXPECT_THAT(TakeTrace(), ElementsAre(HasSubstr("ShowRewarded eventName")));
    Service().SetSupply(engine::AdSupply::Fail);
    Request(Scene());
    Service().SetSupply(engine::AdSupply::None);
    Request(Scene());
    // Two requests failed, one for each kind of supply, yet the player is told just once.
    EXPECT_THAT(TakeTrace(), ElementsAre("not ready"));
    EXPECT_FALSE(IsPaused());
}

TEST_F(AdsTest, AnalyticsEventsCarryThePrefix) {
    Start();
    ADSdkWrapper::TrackCustomEvent("level", {3, 12});
    EXPECT_THAT(services.analytics->events, ElementsAre(engine::RecordedAnalytics::Event{"abc_level", {3, 12}}));
}

TEST_F(AdsTest, TheInterstitialComesSoonerWithoutTouchesAndCountsAfreshAfterAnyAdvertisement) {
    const auto never = [](int) { return false; };
    Start();
    EXPECT_EQ(SecondsUntilDue(never), 100);
    LevelTo(Open(1), kGateLevel);
    // The first 20 seconds count singly, then idleness doubles the pace and the other 40 pass in
    // 20.
    EXPECT_EQ(SecondsUntilDue(never), 40);
    // The interstitial has come due but no advertisement has been closed since, so the count does
    // not start again.
    EXPECT_EQ(SecondsUntilDue(never), 100);

    // The 20 seconds between the two advertisements must not count, because the second one resets
    // the loop.
    WatchAdvertisement(5);
    Wait(20);
    WatchAdvertisement(5);
    // A touch every 10 seconds never lets the 20 idle seconds build up, so the full 60 are needed.
    EXPECT_EQ(SecondsUntilDue([](int second) { return second % 10 == 0; }), 60);

    Restart();
    // 20 seconds singly and 10 doubled make 40 by the touch at 30; the last 20 count singly again,
    // which ends at 50.
    EXPECT_EQ(SecondsUntilDue([](int second) { return second == 30; }), 50);
}

TEST_F(AdsTest, DeclinedOffersBringAnInterstitialAndAfterALoadItTakesThree) {
    Start();
    EXPECT_EQ(DeclinesUntilShown(), 100);
    LevelTo(Open(1), kGateLevel);
    // This decline is wiped out by the advertisement that follows; if it still counted, 4 more
    // would do instead of 5.
    CountDeclinedOffer(Scene());
    WatchAdvertisement(1);
    EXPECT_EQ(DeclinesUntilShown(), 5);
    Restart();
    EXPECT_EQ(DeclinesUntilShown(), 3);
}

}  // namespace
}  // namespace game
