/*
 * Drives the research, achievement and store windows with scripted taps and then checks money,
 * gems and item state directly. The fixture starts each test with both balances at zero, so a test
 * grants just what its case needs. Purchases go through two helpers: one taps the same spot twice
 * to catch double charges, the other runs an advertisement through its outcomes. The static
 * accessors reach the live components, which the tests use to prepare state and to work out
 * expected values.
 */
#include <gmock/gmock.h>

#include "config/config.h"
#include "core/root.h"
#include "engine/ui/image.h"
#include "features/achievements/achievement.h"
#include "features/research/research.h"
#include "features/store/gem_trade.h"
#include "features/store/in_game_store.h"
#include "features/store/profit_boost.h"
#include "features/store/time_wrap.h"
#include "model/player/player_info.h"
#include "model/world/world.h"
#include "tests/support/play_test.h"
#include "tools/playtest/game_state.h"
#include "tools/playtest/objects.h"
#include "ui/windows/reward/reward_window.h"

namespace game {
namespace {

using playtest::Player;

struct Shop : PlayTest {
    // The unlock window has to be closed first, as the tests open and tap windows of their own.
    Shop() { Play({"wait 0.5", "tap UI_NewProducerUnlock/ES_CloseBtn1", "wait 0.5", "money 0", "gems 0"}); }

    // The point is looked up once, before the first tap, so the second tap lands there even if the
    // first has hidden or replaced the button.
    void DoubleTap(const char* path) {
        const engine::Vec2 point = playtest::ReachablePoint(*playtest::RequireButton(path)).value();
        for (int tap = 0; tap < 2; ++tap) {
            session.Tap(point);
            session.Wait(0.1);
        }
        Play({"wait 0.5"});
    }
    // Only the last of the three advertisements is watched.
    void ExpectOnlyAWatchedAdPays(const char* tap, const std::function<bool()>& isPaid) {
        // The condition must be false on entry and stay false through both supplies, so callers
        // start with the reward not yet granted.
        for (const char* supply : {"ads none", "ads fail"}) {
            Play({supply, tap, "wait 6"});
            EXPECT_FALSE(isPaid()) << supply;
        }
        Play({"ads ready", tap, "wait 6"});
        EXPECT_TRUE(isPaid());
    }

    static ResearchComponent& Research() { return playtest::CurrentWorld().Require<ResearchComponent>(); }
    static ResearchPage& Page() { return *ResearchComponentSystem::GetPage(Research(), ResearchPageType::One); }
    static InGameStoreComponent& Store() { return Root::Scene().Require<InGameStoreComponent>(); }
};

TEST_F(Shop, ResearchFollowsTheMoneyAndADoubleTapBuysOneItem) {
    // A copy taken before buying: offered[0] and offered[1] keep meaning the first two items after
    // the page's own list changes.
    const auto offered = Page().childToUpradeList;
    Play({"open UI_Research", "bindings", "hidden E_CompleteText", "hidden ES_ResearchItemAdditionOption",
          "hidden UI_Research/E_MoneyButton", "tap UI_Research/E_MoneyGrayButton"});
    // Priced on the second item, so that a second purchase would not fail for lack of money and
    // would show in the balance.
    const double plenty = 10 * ResearchItemSystem::GetCostValue(*offered[1], CurrencyType::Money).moneyValue;
    Player().SetMoney(plenty);

    DoubleTap("UI_Research/E_MoneyButton");
    EXPECT_EQ(Player().Money(), plenty - ResearchItemSystem::GetCostValue(*offered[0], CurrencyType::Money).moneyValue);
    EXPECT_EQ(playtest::ShownTexts(*playtest::RequireShown("UI_Research/Content")).at(0),
              Localize(offered[1]->DocData().Title));

    Play({"money 1e60"});
    // Counting starts at 1 because the double tap has already bought one item: a page of five
    // needs four more taps.
    for (std::size_t bought = 1; bought < Page().childList.size(); ++bought) {
        Play({"tap UI_Research/E_MoneyButton", "wait 0.35"});
    }
    Play({"shown E_CompleteText", "hidden UI_Research/E_Panel", "tap UI_Research/ES_CloseBtn1", "wait 0.5", "money 1"});
}

TEST_F(Shop, ResearchThatIsTooDearIsOfferedForAnAdvertisement) {
    Research().addOptionFeatureComponent->active = true;
    const ResearchItem& first = *Page().childToUpradeList.front();
    Play({"open UI_Research"});
    // The wallet is still at zero here, so the item can only have been completed by the
    // advertisement.
    ExpectOnlyAWatchedAdPays("tap ES_ResearchItemAdditionOption", [&] { return ResearchItemSystem::IsMax(first); });

    const std::vector<std::int64_t> idAndType{first.configId, static_cast<int>(first.DocData().Type)};
    EXPECT_THAT(session.Services().analytics->events,
                testing::Contains(testing::Field(&engine::RecordedAnalytics::Event::values, idAndType)));
    // The option now stands for the next item, and goes away as soon as money can pay for it.
    Play({"shown ES_ResearchItemAdditionOption", "money 1e60", "hidden ES_ResearchItemAdditionOption"});
}

TEST_F(Shop, OnlyAReachedAchievementCanBeClaimedAndItKeepsItsMedal) {
    const auto listed = playtest::CurrentWorld().Require<AchievementComponent>().childToUpradeList;
    AchievementSystem::AddAchievementPoint(*listed[0], listed[0]->DocData().AchievementPoint);
    // A quarter of the target gives the second row's bar its expected fill of 0.25, while the
    // first row is exactly at its target.
    AchievementSystem::AddAchievementPoint(*listed[1], listed[1]->DocData().AchievementPoint / 4);
    Play({"open UI_Achievement", "bindings", "hidden E_Medal", "tap ES_GrayGetBtn_Achievement"});
    EXPECT_FLOAT_EQ(playtest::Matches("UI_Achievement/Content/E_ProgressBar").at(1)->Get<Image>()->FillAmount(), 0.25f);

    DoubleTap("ES_GetBtn_Achievement");
    EXPECT_TRUE(AchievementSystem::IsMax(*listed[0]));
    EXPECT_FALSE(AchievementSystem::IsMax(*listed[1]));
    // Reopening the window checks that the medal comes from the saved claim and not just from the
    // tap.
    Play({"shown E_Medal", "tap UI_Achievement/ES_CloseBtn1", "wait 0.5", "open UI_Achievement", "shown E_Medal",
          "hidden ES_GetBtn_Achievement"});
}

TEST_F(Shop, EachSlotChargesItsOwnPriceOnce) {
    // Slot names count from 1 and the config lists from 0, so Item2 pairs with at(1) and Item3
    // with at(2).
    const std::pair<const char*, int> slots[] = {
        {"EV_TimeWrapPurchaseItem2", Config().TbTimeWrap.DataList().at(1).Price},
        {"EV_ProfitBoostPurchaseItem3", Config().TbProfitBoost.DataList().at(2).Price},
    };
    Play({"open UI_InGameStore", "bindings"});
    for (const auto& [slot, price] : slots) {
        // One gem short: neither tap may bring up the reward.
        Player().SetGem(price - 1);
        DoubleTap(slot);
        Play({"hidden UI_Reward"});

        // Twice the price makes a double charge affordable and so visible: at a price of 100, 200
        // gems must end at 100, not 0.
        Player().SetGem(2 * price);
        DoubleTap(slot);
        Play({"bindings", "hidden UI_Reward/E_DescText"});
        DoubleTap("UI_Reward/ES_CloseBtn2");
        Play({"hidden UI_Reward"});
        EXPECT_EQ(Player().Gem(), price) << slot;
        session.Execute("expect UI_InGameStore/ES_GemText " + std::to_string(price));
    }
    EXPECT_EQ(ProfitBoostComponentSystem::GetValue(Store().Require<ProfitBoostComponent>()), 2);
}

TEST_F(Shop, FreeGemsRunOutAndComeBackWithTheNewDay) {
    GemTradeAdItem& offer = GemTradeAdItemOf(Root::Scene());
    // With one reward already claimed, a single watched advertisement exhausts the offer, and the
    // gray button takes over.
    offer.claimedRewardTimes = 1;
    Play({"open UI_InGameStore"});
    EXPECT_THAT(playtest::ShownTexts(*playtest::RequireShown("ES_GemTradeAdItem/E_AdCountButton")),
                testing::ElementsAre("1/" + std::to_string(offer.DocData().MaxTimes)));
    ExpectOnlyAWatchedAdPays("tap ES_GemTradeAdItem", [] { return Player().Gem() > 0; });
    Play({"tap UI_Reward/ES_CloseBtn2", "wait 0.5", "tap ES_GemTradeAdItem/E_AdCountGrayButton", "wait 6"});
    // Still exactly one reward: the tap on the gray button added nothing, even after time enough
    // for an advertisement.
    EXPECT_EQ(Player().Gem(), GemTradeAdItemSystem::GetRewardValue(offer));

    // The store stays open across the reset, so its buttons must change without reopening.
    GemTradeAdItemSystem::ResetRewardTimes(offer);
    Play({"shown ES_GemTradeAdItem/E_AdCountButton", "hidden ES_GemTradeAdItem/E_AdCountGrayButton"});
}

TEST_F(Shop, AnOfferWithoutASlotIsLoggedAndTheStoreStillOpens) {
    auto& warps = Store().Require<TimeWrapComponent>();
    // One offer more than the window has slots for. Opening reports it by id, yet the regular
    // slots must go on selling.
    ConfigIdChildDictComponentSystem::AddToDict<TimeWrapPurchaseItem>(GetChildDict(warps), warps, 99);
    EXPECT_THAT([&] { Play({"open UI_InGameStore"}); },
                testing::ThrowsMessage<playtest::Failure>(testing::HasSubstr("no slot left for offer 99")));
    Play({"wait 0.5", "gems 9999", "tap EV_TimeWrapPurchaseItem3", "shown UI_Reward"});
}

TEST_F(Shop, TheRewardPopupShowsWhatItsRecordHolds) {
    // The record is created before the window opens, and the open command names its type to hand
    // it over.
    UIRewardImportData& record = UIRewardImportDataFactory::New(Root::Scene());
    record.MainImage = "T_钻石";
    record.Desc = "Shiny";
    Play({"open UI_Reward UIRewardImportData", "expect UI_Reward/E_DescText Shiny", "tap UI_Reward/ES_CloseBtn2",
          "wait 0.5", "hidden UI_Reward"});
}

}  // namespace
}  // namespace game
