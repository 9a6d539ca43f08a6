#include "ui/kit/ad_interstitial_view.h"

#include "tests/support/staged_game_test.h"

namespace game {

struct UIAdInterstitialTip;
struct UIMain;
struct UIResearch;
struct UIRest;

namespace {

IAUIEventHandler BlankWindow(TypeId id) {
    const auto nothing = [](UIWindow&) {};
    const auto done = [](auto&&...) { return KoTask<>::CompletedTask(); };
    return {id, "test/blank", nothing, done, nothing, done, nothing, nothing};
}

// An interstitial is due every 10 s, after 3 s of notice.
class InterstitialViewTest : public StagedGameTest {
protected:
    void SetUp() override {
        Tune([](Tables& tables) {
            DocAdConfig& ads = tables.TbAdConfig;
            ads.AdInterstitialLoopSpawnDuration = 10'000;
            ads.AdInterstitialLoopIdleSpeedUpDuration = 100'000;
            ads.AdInterstitialUITipDuration = 3000;
            tables.TbFeature.Get(ads.AdInterstitialFeatureId).ActiveValue = 1;
        });
        List([](TypeList& types) {
            types.Event(AdInterstitialShowEventRefresh);
            types.Event(ShowWindowEventEventAdInterstitialShow);
            types.Event(HideWindowEventAdInterstitialShow);
            for (const TypeId id :
                 {TypeIdOf<UIAdInterstitialTip>(), TypeIdOf<UIMain>(), TypeIdOf<UIResearch>(), TypeIdOf<UIRest>()}) {
                types.Add(BlankWindow(id));
            }
        });
        StartStaged();
        Engine().GetAssets().DefineTemplate("test/blank", "name: Blank");
        Open(1);
        Show<UIMain>();
    }

    template <class Window>
    static void Show() {
        Windows().ShowWindow<Window>().GetResult();
    }
    static bool IsNoticeUp() { return Windows().IsWindowInVisible<UIAdInterstitialTip>(); }
    bool IsOnScreen() {
        services.advertisements->Update();
        return services.advertisements->Showing() == engine::AdKind::Interstitial;
    }
};

TEST_F(InterstitialViewTest, FollowsItsNoticeEvenOverTheRestWindow) {
    EXPECT_TRUE(CameraPan(Scene()).CanMove);
    Show<UIRest>();
    EXPECT_FALSE(CameraPan(Scene()).CanMove);
    Wait(12.5);
    EXPECT_TRUE(IsNoticeUp());
    EXPECT_FALSE(IsOnScreen());
    Wait(0.5);
    EXPECT_TRUE(IsOnScreen());
}

TEST_F(InterstitialViewTest, WaitsForAWindowThatOpenedBeforeOrDuringTheNotice) {
    for (const int opensAt : {9, 11}) {
        Wait(opensAt);
        EXPECT_EQ(IsNoticeUp(), opensAt > 10);
        Show<UIResearch>();
        Wait(30);
        EXPECT_FALSE(IsNoticeUp());
        EXPECT_FALSE(IsOnScreen());
        EXPECT_FALSE(CameraPan(Scene()).CanMove);

        Windows().HideWindow<UIResearch>();
        EXPECT_TRUE(IsOnScreen());
        EXPECT_FALSE(IsNoticeUp());
        EXPECT_TRUE(CameraPan(Scene()).CanMove);
        services.advertisements->Close(true);
    }
}

TEST_F(InterstitialViewTest, WithNoneReadyTheCountdownBeginsAgain) {
    services.advertisements->SetSupply(engine::AdSupply::None);
    Wait(14);
    services.advertisements->SetSupply(engine::AdSupply::Ready);
    Wait(11);
    EXPECT_FALSE(IsOnScreen());
    Wait(1);
    EXPECT_TRUE(IsOnScreen());
}

}  // namespace
}  // namespace game
