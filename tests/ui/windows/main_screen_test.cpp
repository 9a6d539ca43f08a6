/*
 * Plays the main screen as a player would and checks which buttons appear, what they open and what
 * they pay. The shared fixture starts the game and closes the first popup; a test then switches on
 * the features it needs, runs its commands and reads the balance or the component's state. Several
 * tests restart the game midway, so they look their entities up again instead of keeping
 * references. The first test uses a session of its own to see the popup still open, and the last
 * runs on a world without a view.
 */
#include "ui/windows/main/main_screen.h"

#include <gtest/gtest.h>

#include "client/camera_view.h"
#include "config/config.h"
#include "core/root.h"
#include "features/achievements/achievement.h"
#include "features/boosts/side_bar_ad.h"
#include "features/boosts/side_bar_selective_feature.h"
#include "features/collection/illustrated.h"
#include "features/gifts/flying_object.h"
#include "features/offers/side_bar_information.h"
#include "features/research/research.h"
#include "features/store/gem_trade.h"
#include "features/store/in_game_store.h"
#include "tests/support/game_test.h"
#include "tests/support/play_test.h"
#include "tools/playtest/game_state.h"
#include "view/world_view.h"

namespace game {
namespace {

using playtest::CurrentWorld;
using playtest::Player;

// A truck and a level that are past every feature's gate.
constexpr int kFar = 99;

struct MainScreenTest : PlayTest {
    MainScreenTest() {
        // The first popup is loaded before the main screen, and must cover it all the same.
        Play({"wait 0.5", "bindings", "hidden UI_Loading"});
        // The tap must fail while the popup covers the button. This holds for every test in the
        // fixture, because it is part of the constructor.
        EXPECT_THROW(Play({"tap E_SettingButton"}), playtest::Failure);
        Play({"tap UI_NewProducerUnlock/ES_CloseBtn1", "wait 0.5"});
    }
    // Asks for the screen at each call, so a view from before a restart is never kept.
    static UIMainViewComponent& View() { return MainScreen()->View(); }
};

TEST(FirstStartTest, TheTownCannotBePannedUntilTheFirstPopupIsClosed) {
    playtest::Session session;
    // The first wait gives a popup that was just closed time to go, and the one after the drag
    // lets the camera come to rest. The camera is fetched again for each reading.
    const auto heightAfterDrag = [&] {
        session.Execute("wait 0.5");
        session.Execute("drag 30 1500 30 500");
        session.Execute("wait 1");
        return CameraPan(Root::Scene()).Object().Position().y;
    };
    const float start = CameraPan(Root::Scene()).Object().Position().y;
    // The same drag is made twice. Under the popup the height must stay exactly as it was; once
    // the popup is closed it must rise.
    EXPECT_EQ(heightAfterDrag(), start);
    session.Execute("tap UI_NewProducerUnlock/ES_CloseBtn1");
    EXPECT_GT(heightAfterDrag(), start);
}

TEST_F(MainScreenTest, AFingerPointsAtTheFirstTwoCollectionsAndAnEmptyOneDoesNotCount) {
    WorldViewSystem::Hide(CurrentWorld().Require<WorldView>());  // no sales but the test's own
    auto& achievements = CurrentWorld().Require<AchievementComponent>();
    // Comes before the first sale, because the points checked at the end must include all three
    // collections.
    AchievementComponentSystem::Activate(achievements, kFar, kFar);
    Play({"money 0", "hidden E_SaleButton"});
    for (int collection = 1; collection <= 3; ++collection) {
        WorldSystem::AddMoney(CurrentWorld(), 10);
        // Each round ends with a tap on an empty button. If that counted, the first round would
        // use up both hints and the finger would be missing in the second. The balance goes 10,
        // 20, 30, so the empty taps pay nothing either.
        Play({collection <= 2 ? "shown ES_SaleBtn/GuideFinger" : "hidden ES_SaleBtn/GuideFinger", "wait 0.5",
              "tap E_SaleButton", "wait 0.5", "hidden ES_SaleBtn/GuideFinger", "tap E_SaleButton"});
        EXPECT_EQ(Player().Money(), 10 * collection);
    }
    // The achievement is credited with the money collected, 3 x 10, and not with the number of
    // taps.
    EXPECT_EQ(achievements.childList.front()->totalAchievementPoint, 30);
}

TEST_F(MainScreenTest, TheHeapOfCoinsGrowsAtEachThreshold) {
    const auto& common = Config().TbCommonConfig;
    // Each threshold is tried one sale below and exactly on it. An x marks the heap that is shown,
    // so "-x-" means the second alone: a larger heap replaces the smaller one.
    const std::pair<int, std::string> cases[] = {
        {common.SaleBtnStateOne - 1, "---"}, {common.SaleBtnStateOne, "x--"},       {common.SaleBtnStateTwo - 1, "x--"},
        {common.SaleBtnStateTwo, "-x-"},     {common.SaleBtnStateThree - 1, "-x-"}, {common.SaleBtnStateThree, "--x"}};
    const auto& sale = View().ESSaleBtn->View();
    for (const auto& [sales, expected] : cases) {
        CurrentWorld().saleTimes = sales;
        // The count was written straight into the world, so the button has to be refreshed by
        // hand.
        UIMainSystem::RefreshSaleMoney(*MainScreen());
        std::string shown;
        for (const auto* heap : {&sale.E_StateOneImage, &sale.E_StateTwoImage, &sale.E_StateThreeImage}) {
            shown += (*heap)->Object().IsActiveSelf() ? 'x' : '-';
        }
        EXPECT_EQ(shown, expected) << sales;
    }
}

TEST_F(MainScreenTest, EachFeaturesButtonAppearsWithItsSwitchAndOpensItsWindow) {
    Play({"hidden E_ResearchButton", "hidden E_AchievementButton", "hidden E_IllustratedBtn", "hidden E_NoAdButton"});
    // All four gates are opened only after the buttons have been seen hidden, which ties their
    // appearance to these calls.
    ResearchComponentSystem::Activate(CurrentWorld().Require<ResearchComponent>(), kFar, kFar);
    AchievementComponentSystem::Activate(CurrentWorld().Require<AchievementComponent>(), kFar, kFar);
    IllustratedComponentSystem::Activate(CurrentWorld().Require<IllustratedComponent>(), kFar, kFar);
    InGameStoreComponentSystem::UIMainNoAdFeatureActivate(Root::Scene().Require<InGameStoreComponent>(), kFar, kFar);
    Play({"shown ES_ResearchBtn/GuideFinger", "hidden E_StoreButton"});

    const std::pair<std::string, std::string> cases[] = {{"E_ResearchButton", "UI_Research"},
                                                         {"E_AchievementButton", "UI_Achievement"},
                                                         {"E_IllustratedBtn", "UI_Illustrated"},
                                                         {"E_NoAdButton", "UI_InGameStore"},
                                                         {"E_SettingButton", "UI_Setting"}};
    for (const auto& [button, window] : cases) {
        // The joined strings are temporaries that last until the end of this statement, so the
        // commands have to be finished when Play returns. Closing each window leaves the next
        // button free to be tapped.
        Play({("tap " + button).c_str(), "wait 0.5", ("shown " + window).c_str(), ("close " + window).c_str(),
              "wait 0.5"});
    }
    // The finger was there before the loop; opening the research window has dismissed it.
    Play({"hidden ES_ResearchBtn/GuideFinger"});
}

TEST_F(MainScreenTest, ABoostNeedsAWatchedAdvertisementAndTicksOnceASecondThroughRestartsAndSecondShows) {
    // Looked up at each use, since the restart below replaces the entity.
    const auto boost = [] {
        return SideBarAdComponentSystem::GetChild(Root::Scene().Require<SideBarAdComponent>(),
                                                  ESideBarAdType::DoubleIncome);
    };
    const char* const tap = "tap ES_SideBarAdDoubleIncome";
    SideBarAdSystem::Activate(*boost(), kFar, kFar);
    // The first advertisement fails and no remaining time appears. The second is watched, and the
    // button that offers it gives way to the running boost.
    Play({"wait 0.5", "hidden ES_SideBarAdDoubleSpeed", "ads fail", tap, "wait 7",
          "hidden ES_SideBarAdDoubleIncome/EG_TimeInfo", "ads ready", tap, "wait 7",
          "hidden ES_SideBarAdDoubleIncome/E_AdCountButton"});

    // Ten seconds are enough to outlast the checks. The restart and the second show could each
    // leave an extra tick behind: with two ticks a second, three seconds would take off 6000
    // instead of 3000.
    boost()->actionTimer->restTime = 10'000;
    Play({"restart", "close UI_Main", "open UI_Main"});
    // Read after the restart, so whatever time that took does not enter the difference.
    const auto before = boost()->actionTimer->restTime;
    Play({"wait 3"});
    EXPECT_EQ(boost()->actionTimer->restTime, before - 3000);

    boost()->actionTimer->restTime = 2000;
    Play({"wait 1", "expect ES_SideBarAdDoubleIncome/E_TimeText 00:01", "wait 1", "hidden ES_SideBarAdDoubleIncome"});
    // Ends the pause before the next offer at once, so the test need not wait for it.
    SideBarAdSystem::FinishReappear(*boost());
    Play({"shown ES_SideBarAdDoubleIncome/E_AdCountButton"});
}

TEST_F(MainScreenTest, OffersAreMadeOnceEach) {
    auto& boost = *SidebarSelectiveFeatureComponentSystem::GetChild(
        CurrentWorld().Require<SideBarSelectiveFeatureComponent>(), ESideBarSelectiveFeatureType::ReduceTimes);
    // Passing the gate alone shows nothing: the offer appears only when its reappearing time has
    // ended as well.
    SideBarSelectiveFeatureSystem::Activate(boost, kFar, kFar);
    Play({"hidden ES_SideBarSelectFeatureReduce"});
    SideBarSelectiveFeatureSystem::FinishReappear(boost);
    // The offer is taken off the screen while its window is open, and closing the window without
    // accepting does not bring it back.
    Play({"wait 0.5", "tap ES_SideBarSelectFeatureReduce", "wait 0.5", "money 5",
          "hidden ES_SideBarSelectFeatureReduce/E_AdCountButton", "tap UI_SideBarSelectiveFeature/ES_CloseBtn1",
          "wait 0.5", "hidden ES_SideBarSelectFeatureReduce"});

    // The information button disappears as soon as its window has opened, so it cannot be used
    // twice.
    SideBarInformationComponentSystem::Spawn(Root::Scene().Require<SideBarInformationComponent>());
    Play({"wait 0.5", "tap EG_LeftGroup", "wait 0.5", "shown UI_SideBarInformation", "hidden EG_LeftGroup/E_Button"});
}

// The last claim of the day keeps it away after that.
TEST_F(MainScreenTest, TheGemButtonPaysAndStaysAwayForThreeMinutesOfTheDeviceClock) {
    GemTradeAdItem& offer = GemTradeAdItemOf(Root::Scene());
    // Two claims count as made already, so the two in the loop are enough to reach the last one of
    // the day.
    offer.claimedRewardTimes = 2;
    InGameStoreComponentSystem::UIMainAdGemFeatureActivate(Root::Scene().Require<InGameStoreComponent>(), kFar, kFar);
    Play({"gems 0", "wait 0.5"});
    for (const char* const afterwards : {"shown ES_StoreAdGem", "hidden ES_StoreAdGem"}) {
        // After 170 s away the button is still hidden, and 10 s more complete the 180 s. The first
        // round then brings it back; the second was the last claim, so it stays away.
        Play({"tap ES_StoreAdGem", "wait 7", "hidden ES_StoreAdGem", "away 170", "close UI_OfflineRevenue", "money 5",
              "hidden ES_StoreAdGem", "wait 10", afterwards});
    }
    EXPECT_EQ(Player().Gem(), 2 * GemTradeAdItemSystem::GetRewardValue(offer));
}

TEST_F(MainScreenTest, TheCollectingGiftPressesTheSaleButton) {
    const auto& gifts = Root::Scene().Require<FlyingObjectComponent>();
    Play({"money 0"});
    WorldSystem::AddMoney(CurrentWorld(), 1000);
    FlyingObjectSystem::ClaimActionAdReward(
        *FlyingObjectComponentSystem::GetChild(gifts, EFlyingObjectType::AutomaticCollection));
    // No command taps the sale button, so the 1000 can only have been collected by the gift. The
    // town keeps selling meanwhile, and the balance may therefore be higher.
    Play({"wait 2", "shown ES_FlyingObjectAutoCollectCountDown", "hidden ES_FlyingObjectSpeedUpCountDown"});
    EXPECT_GE(Player().Money(), 1000);
}

// The gift collects what waited then, and the quit what came after.
TEST_F(MainScreenTest, AQuitWhileTheCollectingGiftRunsPaysEachAmountOnce) {
    WorldViewSystem::Hide(CurrentWorld().Require<WorldView>());  // no sales but the test's own
    AchievementComponentSystem::Activate(CurrentWorld().Require<AchievementComponent>(), kFar, kFar);
    // Fetches the achievement anew, because it is read after the restart.
    const auto points = [] {
        return MembersOf<Achievement>(CurrentWorld().Require<AchievementComponent>()).front()->totalAchievementPoint;
    };
    const auto& gifts = Root::Scene().Require<FlyingObjectComponent>();
    Play({"money 0"});
    WorldSystem::AddMoney(CurrentWorld(), 1e6);
    FlyingObjectSystem::ClaimActionAdReward(
        *FlyingObjectComponentSystem::GetChild(gifts, EFlyingObjectType::AutomaticCollection));
    Play({"wait 2"});
    ASSERT_EQ(Player().Money(), 1e6);
    // Arrives after the gift's collection and is still waiting when the game quits. Paid once
    // each, the amounts make 1e6 + 5e5 = 1.5e6; any amount paid twice would give 2e6 or more.
    WorldSystem::AddMoney(CurrentWorld(), 5e5);
    Play({"restart"});
    EXPECT_EQ(Player().Money(), 1.5e6);
    EXPECT_EQ(points(), 1.5e6);
}

TEST_F(MainScreenTest, ThePointerLeadsToAStreetThatCanBeBought) {
    const char* const hidden = "hidden E_NewProductionLineUnlockInfoButton";
    // Money alone is not enough: the pointer stays hidden until there is a street to buy.
    Play({"money 1e30", hidden});
    ViewlessGame::Open(2);
    // With the street open, the pointer is hidden at 0 and appears once there is money. After it
    // has been followed it stays hidden even with plenty of money, and the final tap on the street
    // itself makes the purchase.
    Play({"wait 1", "restart", "wait 1", "money 0", hidden, "money 1e30", "tap ES_NewProductionLineUnlockInfo",
          "wait 3", "money 1e30", hidden, "tap @line2"});
    EXPECT_TRUE(ProductionLineSystem::IsUnlock(ViewlessGame::GetLine(2)));
}

TEST_F(MainScreenTest, ProgressMarkersStandAtTheirShareOfTheBar) {
    ESWorldProgressBar& bar = *View().ESWorldProgressBar;
    // Taking the result at once requires the items to be set up without a frame passing.
    ESWorldProgressBarSystem::SetupItems(bar).GetResult();
    ASSERT_EQ(bar.itemInfoList.size(), CurrentWorld().DocData().ProgressRewardIdList.size());
    // A marker's place is its threshold divided by the end of the bar, times the bar's width: a
    // threshold of 50 out of 200 on a bar 400 wide would stand at 100. The conversion to float
    // comes before the division, so the fraction is kept.
    const float share = float(CurrentWorld().DocData().ProgressRewardIdList[0]) / bar.data->endProgress;
    EXPECT_FLOAT_EQ(bar.itemInfoList[0].rectTrans->AnchoredPosition().x,
                    share * bar.View().uiTransform->Get<RectTransform>()->Size().x);
    Play({"hidden ES_WorldProgressBar"});
}

TEST_F(MainScreenTest, TheOnlyTownGoesOnSellingWhicheverWayThePlayerTriesToLeaveIt) {
    // The handlers are called directly, so the test does not depend on the buttons being shown.
    // Afterwards the producer must still be there and a sale must come in within the time allowed.
    ESPreWorldBtnSystem::OnPreWorld(*View().ESPreWorldBtn);
    ESNextNewWorldBtnSystem::OnNexNewtWorld(*View().ESNextNewWorldBtn);
    ESNextWorldBtnSystem::OnNextWorld(*View().ESNextWorldBtn);
    Play({"shown @producer1", "await E_SaleButton 60"});
}

using WorldSwitchTest = GameTest;

TEST_F(WorldSwitchTest, ASwitchToALockedWorldOrOneWithoutAViewChangesNothing) {
    Start();
    // The second world is locked, and asking for it must not unlock it.
    ESNextNewWorldBtnSystem::OnNexNewtWorld(Scene().AddChild<ESNextNewWorldBtn>());
    EXPECT_FALSE(WorldSystem::IsUnlock(GetWorld(2)));

    auto& next = Scene().AddChild<ESNextWorldBtn>();
    // Tried once while the world is locked and again after it is unlocked. The second attempt
    // passes the lock and is stopped by the missing view alone.
    ESNextWorldBtnSystem::OnNextWorld(next);
    WorldComponentSystem::UnlockChild(Worlds(), 2);
    ESNextWorldBtnSystem::OnNextWorld(next);
    ESPreWorldBtnSystem::OnPreWorld(Scene().AddChild<ESPreWorldBtn>());
    // Compares addresses, so the current world must be the very same object after all the
    // attempts.
    EXPECT_EQ(CurrentWorldOf(Scene()).Get(), &GetWorld(1));
}

}  // namespace
}  // namespace game
