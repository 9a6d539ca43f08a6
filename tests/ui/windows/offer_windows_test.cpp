#include <filesystem>

#include <gmock/gmock.h>

#include "config/config.h"
#include "config/number_text.h"
#include "core/root.h"
#include "features/ads/ad_component.h"
#include "features/boosts/side_bar_selective_feature.h"
#include "features/feature_parts.h"
#include "features/gifts/flying_object.h"
#include "features/offers/side_bar_information.h"
#include "model/economy/offline_revenue.h"
#include "tests/support/play_test.h"
#include "tests/support/viewless_game.h"
#include "tools/playtest/game_state.h"
#include "tools/playtest/objects.h"
#include "ui/kit/offline_revenue_view.h"
#include "ui/windows/flying_object_gift/ui_flying_object_gift.h"

namespace game {

struct UISideBarInformation;
struct UISideBarSelectiveFeature;
struct UIRest;

namespace {

using playtest::Player;
using testing::_;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// The real game with two trucks at work, an empty wallet, and declined offers being counted.
struct OfferWindows : PlayTest {
    OfferWindows() {
        for (int id : {1, 2}) ViewlessGame::LevelTo(ViewlessGame::Open(id), 3);
        Play({"restart", "wait 1", "open UI_CurrencyBar", "money 0"});
        Interstitials().Require<WrapFeatureComponent>().active = true;
    }

    template <class Window>
    void Show(Entity& context) {
        Windows().ShowWindow<Window>(&context).Coroutine();
        Play({"wait 0.5", "bindings"});
    }

    void DoubleTap(const std::string& path) {
        const auto point = playtest::ReachablePoint(*playtest::RequireButton(path)).value();
        session.Tap(point);
        session.Tap(point);
    }

    // One that is not ready, one that fails and one that is left early all keep the window up and pay nothing.
    void WatchAtTheFourthTry(const std::string& window, const std::string& button) {
        const std::string tap = "tap " + window + "/" + button;
        const double money = Player().Money();
        Play({"ads none", tap, "shown UI_AdNotReady", "wait 2.5", "ads fail", tap, "wait 1", "ads ready", tap, "wait 1",
              "tap Advertisement/Leave", "wait 1", "shown " + window});
        EXPECT_EQ(Player().Money(), money);
        DoubleTap(window + "/" + button);
        Play({"wait 7", "hidden " + window});
    }

    void Decline(const std::string& window) {
        DoubleTap(window + "/ES_CloseBtn1");
        Play({"wait 2", "hidden " + window});
    }

    // A little over ten periods of absence.
    static int TenPeriods() { return 10 * Config().TbOfflineRevenueConfig.OfflineRevenueCalDuration + 1; }
    // The welcome-back offer for an absence of that many seconds, at the income of this moment.
    static double OfflineRewardFor(int seconds) {
        const OfflineRevenueConfig& terms = Config().TbOfflineRevenueConfig;
        const int periods = std::min(seconds, terms.OfflineRevenueMaxDuration) / terms.OfflineRevenueCalDuration;
        return IncomeOfSeconds(terms.OfflineRevenueMul * periods);
    }

    static AdInterstitialComponent& Interstitials() {
        return AdComponentSystem::GetAdInterstitial(AdsOf(Root::Scene()));
    }
    static int Declines() {
        return Interstitials().noThanksAdInterCounterComponent->Require<WrapCounter>().currentCount;
    }
    static std::vector<std::string> TextsOf(std::string_view path) {
        return playtest::ShownTexts(*playtest::RequireShown(path));
    }
    [[nodiscard]] std::vector<std::vector<std::int64_t>> Tracked(const std::string& name) {
        std::vector<std::vector<std::int64_t>> values;
        for (const auto& event : session.Services().analytics->events) {
            if (event.name.ends_with(name)) values.push_back(event.values);
        }
        return values;
    }

    static Ref<SideBarInformation> SpawnOffer() {
        auto& offers = Root::Scene().Require<SideBarInformationComponent>();
        SideBarInformationComponentSystem::Spawn(offers);
        return offers.Children<SideBarInformation>().back();
    }
    static FlyingObjectComponent& Gifts() { return Root::Scene().Require<FlyingObjectComponent>(); }
};

TEST_F(OfferWindows, ClosingAMoneyOfferPaysOnceByTheIncomeOfThatMoment) {
    const auto offer = SpawnOffer();
    const int seconds = offer->DocData().Value;
    Show<UISideBarInformation>(*offer);
    const double shown = IncomeOfSeconds(seconds);
    EXPECT_THAT(TextsOf("UI_SideBarInformation/Reward"), ElementsAre(HasSubstr(NumberUnitConversion::ToUnit(shown))));

    ViewlessGame::LevelTo(ViewlessGame::GetProducer(2), 4);
    Decline("UI_SideBarInformation");
    EXPECT_NEAR(Player().Money(), IncomeOfSeconds(seconds), 0.5);
    EXPECT_GT(Player().Money(), shown + 1);
    EXPECT_EQ(Declines(), 1);
    EXPECT_FALSE(offer);
}

TEST_F(OfferWindows, AWatchedAdvertisementMultipliesAMoneyOffer) {
    const auto offer = SpawnOffer();
    const DocSideBarInformation& row = offer->DocData();
    Show<UISideBarInformation>(*offer);
    Play({"expect UI_SideBarInformation/E_AdMulValue x" + std::to_string(row.RewardValue)});

    WatchAtTheFourthTry("UI_SideBarInformation", "E_AdCurrencyValueButton");
    EXPECT_NEAR(Player().Money(), IncomeOfSeconds(row.Value) * row.RewardValue, 0.5);
    EXPECT_THAT(Tracked(Config().TbDesignEventConfig.SideBarInformationAd),
                ElementsAre(ElementsAre(static_cast<int>(row.Type))));
    EXPECT_EQ(Declines(), 0);
    EXPECT_FALSE(offer);
}

TEST_F(OfferWindows, ABoostShowsAsManyDishesAsWereDrawnAndIsDeclinedOrWatched) {
    auto& boost = *SidebarSelectiveFeatureComponentSystem::GetChild(
        playtest::CurrentWorld().Require<SideBarSelectiveFeatureComponent>(),
        ESideBarSelectiveFeatureType::DoubleIncome);
    boost.featureComponent->active = true;

    Show<UISideBarSelectiveFeature>(boost);
    Play({"shown E_CrazyBagItem1", "shown E_CrazyBagItem2", "hidden E_CrazyBagItem3"});
    Decline("UI_SideBarSelectiveFeature");
    EXPECT_EQ(Declines(), 1);
    EXPECT_FALSE(boost.hasChoseItems);
    EXPECT_FALSE(boost.actionTimer->hasTimer);

    Show<UISideBarSelectiveFeature>(boost);
    WatchAtTheFourthTry("UI_SideBarSelectiveFeature", "ES_AdBtn");
    EXPECT_EQ(Declines(), 0);
    EXPECT_TRUE(SideBarSelectiveFeatureSystem::IsTakeEffect(boost, ViewlessGame::GetProducer(1)));
    EXPECT_LE(boost.actionTimer->restTime, SecondsToMilliseconds(boost.DocData().RewardDuration));
}

TEST_F(OfferWindows, EachGiftShowsItsOwnLayoutAndGivesItsOwnReward) {
    Gifts().featureComponent->active = true;
    const std::pair<EFlyingObjectType, const char*> kinds[] = {
        {EFlyingObjectType::FreeMoney, "FreeMoney"},
        {EFlyingObjectType::SpeedUp, "SpeedUp"},
        {EFlyingObjectType::AutomaticCollection, "AutomaticCollection"},
    };
    for (const auto& [type, layout] : kinds) {
        SCOPED_TRACE(layout);
        FlyingObject& gift = *FlyingObjectComponentSystem::GetChild(Gifts(), type);
        const bool isMoney = type == EFlyingObjectType::FreeMoney;
        Show<UIFlyingObjectGift>(gift);
        for (const auto& other : kinds) {
            EXPECT_EQ(bool(playtest::FindShown(std::string("E_UIIfnfo/") + other.second)), other.first == type);
        }
        EXPECT_NE(bool(playtest::FindShown("UI_FlyingObjectGift/ES_TimeImg")), isMoney);

        WatchAtTheFourthTry("UI_FlyingObjectGift", "ES_AdBtn");
        EXPECT_NE(gift.actionTimer->hasTimer, isMoney);
        if (isMoney) EXPECT_NEAR(Player().Money(), FlyingObjectSystem::GetADReward(gift), 0.5);
    }
    EXPECT_THAT(Tracked(Config().TbDesignEventConfig.FlyingObjectAd),
                ElementsAre(ElementsAre(2), ElementsAre(1), ElementsAre(3)));
}

TEST_F(OfferWindows, TheMainScreenOpensThem) {
    const auto offer = SpawnOffer();
    auto& boost = *SidebarSelectiveFeatureComponentSystem::GetChild(
        playtest::CurrentWorld().Require<SideBarSelectiveFeatureComponent>(),
        ESideBarSelectiveFeatureType::DoubleIncome);
    boost.featureComponent->active = true;
    SideBarSelectiveFeatureSystem::FinishReappear(boost);
    Play({"wait 1", "tap EG_LeftGroup/E_Button", "wait 0.5"});
    Decline("UI_SideBarInformation");
    EXPECT_FALSE(offer);
    Play({"tap ES_SideBarSelectFeatureCrazy", "wait 0.5"});
    WatchAtTheFourthTry("UI_SideBarSelectiveFeature", "ES_AdBtn");
    EXPECT_TRUE(boost.actionTimer->hasTimer);
    Play({"tap ES_SettingBtn", "wait 0.5", "shown UI_Setting"});
}

TEST_F(OfferWindows, AGiftDeclinedOrWatchedStartsTheWaitForTheNextAndOnlyTheDeclineCounts) {
    Gifts().featureComponent->active = true;
    for (const bool watched : {false, true}) {
        SCOPED_TRACE(watched ? "watched" : "declined");
        WrapRepeatedTimerSystem::Stop(*Gifts().reappearTimer);
        Show<UIFlyingObjectGift>(*FlyingObjectComponentSystem::GetChild(Gifts(), EFlyingObjectType::FreeMoney));
        watched ? WatchAtTheFourthTry("UI_FlyingObjectGift", "ES_AdBtn") : Decline("UI_FlyingObjectGift");
        EXPECT_EQ(Player().Money() > 0, watched);
        EXPECT_EQ(Declines(), watched ? 0 : 1);
        EXPECT_TRUE(WrapRepeatedTimerSystem::HasTimer(*Gifts().reappearTimer));
    }
}

TEST_F(OfferWindows, AnAbsenceIsPaidOnce) {
    const std::string tenPeriods = std::to_string(TenPeriods());
    const double reward = OfflineRewardFor(TenPeriods());

    Play({"away " + tenPeriods, "wait 0.5", "bindings"});
    Decline("UI_OfflineRevenue");
    EXPECT_NEAR(Player().Money(), reward, 0.5);
    EXPECT_EQ(Declines(), 0);

    Play({"away 1", "hidden UI_OfflineRevenue", "restart", "hidden UI_OfflineRevenue", "money 0",
          "restart " + tenPeriods, "wait 1", "open UI_CurrencyBar"});
    WatchAtTheFourthTry("UI_OfflineRevenue", "E_AdCurrencyValueButton");
    EXPECT_NEAR(Player().Money(), reward * Config().TbOfflineRevenueConfig.OfflineRevenueAdMul, 0.5);
}

// Time behind another window while the offer is up is added to it, worked out as any absence is: in whole periods, up
// to the longest absence, at the income of that moment. The sum is paid once, however it is taken.
TEST_F(OfferWindows, AnOfferLeftUpBehindAnotherWindowTakesInThatTime) {
    const OfflineRevenueConfig terms = Config().TbOfflineRevenueConfig;  // outlives the restarts
    const int period = terms.OfflineRevenueCalDuration;
    const struct {
        const char* pause;
        int seconds, paidSeconds;
    } pauses[] = {
        {"under one period", period - 1, 0},
        {"of a few periods", 3 * period + 1, 3 * period},
        {"beyond the longest absence", terms.OfflineRevenueMaxDuration + 3600, terms.OfflineRevenueMaxDuration},
        {"with the clock set back", -600, 0}};
    enum class Taken { kPlainly, kThroughTheAdvertisement, kByAQuit };
    for (const auto& [pause, seconds, paidSeconds] : pauses) {
        for (const Taken taken : {Taken::kPlainly, Taken::kThroughTheAdvertisement, Taken::kByAQuit}) {
            SCOPED_TRACE(testing::Message() << pause << ", taken " << static_cast<int>(taken));
            Play({"restart " + std::to_string(TenPeriods()), "wait 1", "money 0", "shown UI_OfflineRevenue",
                  "away " + std::to_string(seconds), "wait 0.5"});
            const double sum = OfflineRewardFor(TenPeriods()) + OfflineRewardFor(paidSeconds);
            EXPECT_THAT(TextsOf("UI_OfflineRevenue/Panel/Reward"),
                        ElementsAre(HasSubstr(NumberUnitConversion::ToUnit(sum)),
                                    HasSubstr(NumberUnitConversion::ToUnit(sum * terms.OfflineRevenueAdMul)), _));

            double owed = sum;
            switch (taken) {
                case Taken::kPlainly:
                    Decline("UI_OfflineRevenue");
                    break;
                case Taken::kThroughTheAdvertisement:
                    owed *= terms.OfflineRevenueAdMul;
                    Play({"ads ready"});
                    DoubleTap("UI_OfflineRevenue/E_AdCurrencyValueButton");
                    Play({"wait 7", "hidden UI_OfflineRevenue"});
                    break;
                case Taken::kByAQuit:
                    owed += playtest::CurrentWorld().saleMoney;
                    Play({"restart", "wait 1"});
                    break;
            }
            EXPECT_NEAR(Player().Money(), owed, 1);

            owed = Player().Money() + playtest::CurrentWorld().saleMoney;
            Play({"restart", "wait 1", "hidden UI_OfflineRevenue"});
            EXPECT_NEAR(Player().Money(), owed, 1);
        }
    }
}

// On a return to the game during its start-up, the window can be shown and taken before the start-up's own step shows
// the offer. That step then finds the absence paid.
TEST_F(OfferWindows, AnOfferTakenBeforeTheStartUpShowsItIsPaidOnce) {
    Play({"away " + std::to_string(TenPeriods()), "wait 0.5", "bindings"});
    Decline("UI_OfflineRevenue");
    const double paid = Player().Money();
    EXPECT_NEAR(paid, OfflineRewardFor(TenPeriods()), 0.5);

    auto& startUpView = Root::Scene().Require<OfflineRevenueComponent>().Require<OfflineRevenueViewComponent>();
    OfflineRevenueViewComponentSystem::ShowOfflineRevenue(startUpView).Coroutine();
    Play({"wait 1", "hidden UI_OfflineRevenue"});
    EXPECT_EQ(Player().Money(), paid);
}

// Closing the offer's window takes it, and the game has no other way to turn it down, so a quit takes it too: once,
// plainly, beside the takings that the quit collects.
TEST_F(OfferWindows, AQuitLosesNoOfflineOffer) {
    const int tenPeriods = TenPeriods();
    const double reward = OfflineRewardFor(tenPeriods);
    const struct {
        const char* quit;
        int away;
        std::vector<std::string> beforeTheQuit;
    } cases[] = {
        {"with the offer open", tenPeriods, {"wait 1", "shown UI_OfflineRevenue"}},
        {"during its advertisement",
         tenPeriods,
         {"wait 1", "tap UI_OfflineRevenue/E_AdCurrencyValueButton", "wait 2", "shown Advertisement"}},
        {"with no offer", 0, {"wait 1", "hidden UI_OfflineRevenue"}},
    };
    for (const auto& [quit, away, beforeTheQuit] : cases) {
        SCOPED_TRACE(quit);
        session.Restart(away);
        for (const std::string& line : beforeTheQuit) session.Execute(line);
        const double owed = Player().Money() + playtest::CurrentWorld().saleMoney + (away > 0 ? reward : 0);

        Play({"restart", "wait 1", "hidden UI_OfflineRevenue"});
        EXPECT_NEAR(Player().Money(), owed, 1);
    }
}

// Closing the game while its save cannot be written asks, and "Keep playing" calls the quit off: the open offer that
// the quit paid is not offered again, its window going as after its close button, and the next quit pays only the
// takings that came since.
TEST_F(OfferWindows, AQuitCalledOffPaysTheOpenOfferOnceAndClosesItsWindow) {
    const int tenPeriods = TenPeriods();
    session.Restart(tenPeriods);
    Play({"wait 1", "shown UI_OfflineRevenue"});
    const double owed = Player().Money() + playtest::CurrentWorld().saleMoney + OfflineRewardFor(tenPeriods);
    const std::filesystem::path obstacle = session.DataFolder() + "/SaveFile1.data.tmp";
    std::filesystem::create_directory(obstacle);
    session.Services().dialogs->answer = [] { return engine::Answer::kCancel; };

    EXPECT_FALSE(session.GetEngine().ConfirmQuit());
    session.Services().dialogs->answer = nullptr;  // a quit that cannot be called off would ask again
    EXPECT_THAT(session.TakeErrors(), Contains(HasSubstr("SaveFile1.data.tmp")));
    EXPECT_NEAR(Player().Money(), owed, 1);
    Play({"wait 1", "hidden UI_OfflineRevenue"});
    EXPECT_EQ(session.Services().dialogs->questions.size(), 1U);

    std::filesystem::remove(obstacle);
    const double takings = playtest::CurrentWorld().saleMoney;
    Play({"restart", "wait 1", "hidden UI_OfflineRevenue"});
    EXPECT_NEAR(Player().Money(), owed + takings, 1);
}

// Nothing is earned while the game stands paused behind another window, and a quit then leaves the player's
// last-login time as it was when they left.
TEST_F(OfferWindows, AQuitBehindAnotherWindowIsPaidTheWholeAbsenceAtTheNextStart) {
    for (const int seconds : {14 * 60 + 30, Config().TbOfflineRevenueConfig.OfflineRevenueMaxDuration + 3600}) {
        SCOPED_TRACE(seconds);
        Play({"away " + std::to_string(seconds) + " restart", "wait 1"});
        auto& offline = Root::Scene().Require<OfflineRevenueComponent>();
        EXPECT_NEAR(OfflineRevenueComponentSystem::GetRewardValue(offline), OfflineRewardFor(seconds), 0.5);
        Decline("UI_OfflineRevenue");
    }

    // Back in front before the quit, as before: the return makes the offer, and the quit pays it.
    Play({"money 0", "away 600", "wait 1", "shown UI_OfflineRevenue"});
    const double owed = OfflineRewardFor(600) + playtest::CurrentWorld().saleMoney;
    Play({"restart", "wait 1", "hidden UI_OfflineRevenue"});
    EXPECT_NEAR(Player().Money(), owed, 1);
}

TEST_F(OfferWindows, ARestPaysOnceAndThenIsOver) {
    const double reward = IncomeOfSeconds(Config().TbAdConfig.HaveARestRewardValue);
    const std::string wholeRest = "wait " + std::to_string(Config().TbAdConfig.HaveARestDuration / 1000);

    Play({"open UI_Rest", "bindings", wholeRest, "shown Advertisement", "wait 4", "hidden UI_Rest"});
    EXPECT_NEAR(Player().Money(), reward, 0.5);

    Play({"money 0", "open UI_Rest"});
    DoubleTap("UI_Rest/ES_GetBtnRest");
    Play({wholeRest, "hidden Advertisement"});
    session.Services().advertisements->ShowInterstitial();
    session.Wait(4);
    EXPECT_NEAR(Player().Money(), reward, 0.5);

    Play({"ads none", "open UI_Rest", "hidden E_OpenAdButton", wholeRest, "wait 1", "shown UI_Rest/E_GetButton"});
}

// The claim and the end of an interstitial both pay the rest. Whichever comes first shuts the window, and the
// other, arriving while it shuts, pays nothing.
TEST_F(OfferWindows, ARestClaimedAsItsInterstitialEndsIsPaidOnce) {
    const double reward = IncomeOfSeconds(Config().TbAdConfig.HaveARestRewardValue);
    engine::Advertisements& ads = *session.Services().advertisements;
    const auto claim = [] { return playtest::ReachablePoint(*playtest::RequireButton("UI_Rest/ES_GetBtnRest")); };
    const auto isShutting = [] { return Windows().GetWindow(TypeIdOf<UIRest>())->IsClosing(); };

    // The interstitial ends first, on its own countdown, and a tap on the claim comes in the next frames, while the
    // window shuts and takes no taps.
    Play({"open UI_Rest", "bindings"});
    const engine::Vec2 point = claim().value();
    Play({"tap UI_Rest/E_OpenAdButton", "shown Advertisement"});
    while (ads.Showing()) session.Step();
    ASSERT_TRUE(isShutting());
    session.Tap(point);
    Play({"wait 1", "hidden UI_Rest"});
    EXPECT_NEAR(Player().Money(), reward, 0.5);

    // The claim is paid first, and an interstitial is asked for right after its frame. The game stands still behind the
    // advertisement, so the window is still shutting when it ends.
    Play({"money 0", "open UI_Rest"});
    session.Tap(claim().value());
    ads.ShowInterstitial();
    Play({"shown Advertisement"});
    while (ads.Showing()) session.Step();
    ASSERT_TRUE(isShutting());
    Play({"wait 1", "hidden UI_Rest"});
    EXPECT_NEAR(Player().Money(), reward, 0.5);
}

TEST_F(OfferWindows, TheNoticesKeepTheirOwnTime) {
    Play({"open UI_AdNotReady", "open UI_AdNotReady", "wait 0.9", "shown UI_AdNotReady", "wait 0.2",
          "hidden UI_AdNotReady"});

    // Each of these commands takes half a second. The first countdown must not end the second.
    const double seconds = static_cast<double>(Config().TbAdConfig.AdInterstitialUITipDuration) / 1000;
    Play({"open UI_AdInterstitialTip", "bindings", "close UI_AdInterstitialTip", "open UI_AdInterstitialTip"});
    session.Wait(seconds - 0.6);
    EXPECT_NEAR(playtest::RequireShown("E_AdInterstitialTip/E_Progress")->Get<Image>()->FillAmount(), 0.1 / seconds,
                0.02);
    Play({"wait 0.2", "hidden UI_AdInterstitialTip"});
}

TEST_F(OfferWindows, TheSwitchesOutlastARestartAndTheMusicObeys) {
    const auto isMusicHeard = [this] {
        return testing::Value(session.Services().speakers->Sounding(), Contains(HasSubstr("music")));
    };
    EXPECT_TRUE(isMusicHeard());
    Play({"open UI_Setting", "bindings", "tap E_MusicSettingToggle", "tap E_VibrationSettingToggle"});
    EXPECT_FALSE(isMusicHeard());

    Play({"restart", "wait 1", "open UI_Setting", "hidden E_MusicSettingToggle/TrackOn",
          "shown E_SoundSettingToggle/TrackOn"});
    EXPECT_FALSE(isMusicHeard());
    EXPECT_FALSE(Player().vibrationOn);

    Play({"tap E_MusicSettingToggle", "tap E_SoundSettingToggle", "tap UI_Setting/ES_CloseBtn1", "wait 0.5",
          "hidden UI_Setting"});
    EXPECT_TRUE(isMusicHeard());
    EXPECT_FALSE(Player().soundOn);
}

}  // namespace
}  // namespace game
