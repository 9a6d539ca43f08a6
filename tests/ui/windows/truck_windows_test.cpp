/*
 * Plays the windows around a truck by tapping through a playtest session, then reads the outcome
 * from the model: the truck's menu, its reset count, the player's gems. A bought truck passes
 * through a chain of windows: the cards, the card just turned, the cards again to confirm, and the
 * unlock window, after which it works. Swaps, makeovers and the dish that flies to the book are
 * shown directly for a truck or an item. Tables are edited in place, before the step that reads
 * them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "config/config_component.h"
#include "core/root.h"
#include "features/collection/illustrated.h"
#include "model/player/player_info.h"
#include "model/rules/level.h"
#include "model/world/item.h"
#include "model/world/producer_component.h"
#include "model/world/production_line.h"
#include "model/world/world.h"
#include "tools/playtest/game_state.h"
#include "tools/playtest/objects.h"
#include "tools/playtest/session.h"
#include "ui/windows/new_producer_choose_item/ui_new_producer_choose_item.h"

namespace game {

// Named as template arguments to Show, which needs no more than a declaration.
struct UIProducerReset;
struct UIReplaceItem;
struct UIShowReplaceItem;

namespace {

using testing::ElementsAre;

class TruckWindows : public testing::Test {
protected:
    // The game begins with the first truck's unlock window open, and it has to be closed before
    // other taps. Money is set so high that prices in money play no part.
    void SetUp() override {
        session_.Wait(0.5);
        OpenUp();
        playtest::Player().SetMoney(1e30);
    }

    void Do(std::string_view line) { session_.Execute(line); }
    // The wait gives the window time to react before the next command; a card's turn and an
    // advertisement are given longer.
    void Tap(const std::string& path, double seconds = 0.4) {
        Do("tap " + path);
        session_.Wait(seconds);
    }
    void OpenUp() { Tap("UI_NewProducerUnlock/ES_CloseBtn1"); }
    void WatchAd(const std::string& button) { Tap(button, 6); }
    // A full turn is two taps: the card itself, then the button of the window that presents it.
    void TurnACard() {
        Tap("EG_Choosing/E_QuestionMarkButton", 1.3);
        Tap("UI_ShowChosenItem/ES_GetBtn");
    }
    template <class Window>
    void Show(Entity& context) {
        // The task is started and left to run, so the wait below is what lets the window finish
        // opening.
        Windows().ShowWindow<Window>(&context).Coroutine();
        session_.Wait(0.4);
    }

    static Tables& Rows() { return *Root::Scene().Require<ConfigComponent>().tables; }
    // Reached by way of the first bought truck, so the session needs one.
    static ProducerComponent& Street() { return playtest::BoughtProducers()[0]->RequireParent<ProducerComponent>(); }
    // Also finds a truck that has not been bought yet, as TruckUnderConstruction needs.
    static Producer& Truck(int id) { return *ProducerComponentSystem::GetChild(Street(), id); }
    static ProductionListComponent& Menu(int id) { return Truck(id).Require<ProductionListComponent>(); }
    static bool Works(int id) { return FeatureGroup::IsManualAvailable(Truck(id)); }
    static std::vector<std::string> Texts(std::string_view path) {
        return playtest::ShownTexts(*playtest::RequireShown(path));
    }
    // Unlocks through the model without a tap; the wait lets the card window come up.
    void BuySecondTruck() {
        ProducerComponentSystem::UnlockChild(Street(), 2);
        session_.Wait(0.4);
    }
    // LevelUp answers false at the top level, which ends the loop. The money is refilled after
    // each level, so running out cannot end it sooner.
    static void LevelToTheTop(Producer& truck) {
        while (ProducerSystem::LevelUp(truck)) playtest::Player().SetMoney(1e30);
    }

    playtest::Session session_;
};

TEST(CardDraw, FavoursTheFirstIncreaseMoreWithEveryCard) {
    // The rows stand on both sides of the borders. With no card turned, 59 gives index 0 and 60
    // gives 1; with one, index 2 starts at 90; with two, the first increase reaches up to 69 and
    // even 99 gives no more than 1; with three, 99 still gives the first.
    const struct {
        int turned, roll;
        std::size_t index;
    } cases[] = {{0, 59, 0}, {0, 60, 1}, {1, 89, 1}, {1, 90, 2}, {2, 69, 0}, {2, 70, 1}, {2, 99, 1}, {3, 99, 0}};
    for (const auto& [turned, roll, index] : cases) {
        EXPECT_EQ(ESProducerChooseItemSystem::PriceIncreaseIndex(turned, roll), index) << turned << ", " << roll;
    }
}

TEST_F(TruckWindows, TheMenuFollowsTheCardLastTurnedOrChosen) {
    // Three equal increases make the first draw certain to say 15%, whichever of them the roll
    // picks.
    Rows().TbProducerConfig.ProducerChooseItemPriceIncreaseList = {0.15f, 0.15f, 0.15f, 0.5f};
    BuySecondTruck();
    TurnACard();
    const int firstDish = Menu(2).itemId;
    EXPECT_EQ(Menu(2).chosenItemPriceIncrease, 0.15f);
    EXPECT_THAT(Texts("EG_ChosenItemRoot"), ElementsAre("+15%"));
    EXPECT_THAT(Texts("EG_OtherItemRoot"), ElementsAre("+15%", "+15%"));
    // The wait is as long as for a real turn, so a card that opened here would be noticed.
    Tap("EG_OtherItemRoot/E_ChosenBtn", 1.3);  // face down
    EXPECT_EQ(Menu(2).itemId, firstDish);

    WatchAd("ES_ProducerItemRechooseAdBtn");
    TurnACard();
    EXPECT_NE(Menu(2).itemId, firstDish);
    // The card turned first now stands on the left, and tapping it brings back its dish together
    // with its increase.
    Tap("EG_OtherItemRoot/Left/E_ChosenBtn");
    EXPECT_EQ(Menu(2).itemId, firstDish);
    EXPECT_EQ(Menu(2).chosenItemPriceIncrease, 0.15f);

    WatchAd("ES_ProducerItemRechooseAdBtn");
    TurnACard();
    // With three cards turned there is none left for an advertisement to buy.
    Do("hidden ES_ProducerItemRechooseAdBtn");
    Tap("UI_NewProducerChooseItem/ES_GetBtn");
    // Confirming the dish is not enough: the truck works once the unlock window has been closed
    // too.
    EXPECT_FALSE(Works(2));
    OpenUp();
    EXPECT_TRUE(Works(2));
    Do("bindings");
}

TEST_F(TruckWindows, TwoFingersTurnOneCardEvenWhenTheIncreasesRunOut) {
    // A single increase, used up by the first card, so the second card finds none left and adds
    // 0%.
    Rows().TbProducerConfig.ProducerChooseItemPriceIncreaseList = {0.5f};
    BuySecondTruck();
    const auto& choice = *Windows().GetWindow<UINewProducerChooseItem>();
    // Clicked directly, because Tap would let time pass between the cards. The clicks after the
    // first must not count.
    for (const auto& card : choice.esProducerChooseItemList) card->View().E_QuestionMarkButtonButton->Click();
    session_.Wait(1.3);
    Tap("UI_ShowChosenItem/ES_GetBtn");
    EXPECT_EQ(choice.choseTimes, 1);
    EXPECT_EQ(Menu(2).chosenItemPriceIncrease, 0.5f);

    WatchAd("ES_ProducerItemRechooseAdBtn");
    TurnACard();
    EXPECT_THAT(Texts("EG_ChosenItemRoot"), ElementsAre("+0%"));
}

TEST_F(TruckWindows, TrucksLeftWithTheirCardsFaceDownAreWelcomedInTurnAfterARestart) {
    BuySecondTruck();
    // The third truck stands in a street of its own, so the trucks waiting for a card are spread
    // over two streets.
    auto& streets = playtest::CurrentWorld().Require<ProductionLineComponent>();
    ProductionLineComponentSystem::UnlockChild(streets, 2);
    auto& secondStreet = *ProductionLineComponentSystem::GetChild(streets, 2);
    ProducerComponentSystem::UnlockChild(secondStreet.Require<ProducerComponent>(), 3);
    Do("restart");
    session_.Wait(0.5);
    ASSERT_EQ(playtest::BoughtProducers().size(), 3u);

    // The windows are expected in the order of this list: were another truck's cards shown, the
    // last check would fail for this one.
    for (const Producer* truck : playtest::BoughtProducers()) {
        if (ConfigIdOf(*truck) == kFirstProducerId) continue;
        EXPECT_FALSE(FeatureGroup::IsManualAvailable(*truck));
        TurnACard();
        EXPECT_EQ(Windows().GetWindow<UINewProducerChooseItem>()->choseTimes, 1) << "each truck's odds start afresh";
        Tap("UI_NewProducerChooseItem/ES_GetBtn");
        OpenUp();
        // Lets the next truck's cards come up before the loop taps them.
        session_.Wait(0.3);
        EXPECT_TRUE(FeatureGroup::IsManualAvailable(*truck));
    }
    Do("hidden UI_NewProducerChooseItem");
}

class TruckUnderConstruction : public TruckWindows {
protected:
    // Puts the second truck on a wait of 2000, which the tests see end within three seconds. The
    // row is changed before the component is made from it, and the component is in place before
    // the purchase that starts the wait.
    void SetUp() override {
        TruckWindows::SetUp();
        constexpr int kWaitId = 2;
        Rows().TbAvailable.Get(kWaitId).CostTime = 2000;
        Truck(2).RemoveComponent<AvailableComponent>();
        Truck(2).AddComponent<AvailableComponent>(kWaitId);
        BuySecondTruck();
        Do("hidden UI_NewProducerChooseItem");
    }
};

TEST_F(TruckUnderConstruction, GetsItsCardsWhenTheBuildEnds) {
    session_.Wait(3);
    Do("shown UI_NewProducerChooseItem");
}

TEST_F(TruckUnderConstruction, StartsWhenTheBuildEndsIfItWasConfirmedMeanwhile) {
    // Confirmed during the build, the truck stays idle until it ends, and then cooks with no cards
    // shown.
    ProducerSystem::ManualAvailable(Truck(2));
    EXPECT_FALSE(Truck(2).productionItem);
    session_.Wait(3);
    Do("hidden UI_NewProducerChooseItem");
    EXPECT_TRUE(Truck(2).productionItem);
}

TEST_F(TruckWindows, ASwapOutlivesItsCustomerAndOnlyTheFirstIsFree) {
    // Makes an item of truck 1 and shows the swap for it. The Ref it returns turns false once the
    // item is disposed of.
    const auto offer = [&](int itemId) {
        Item& item = Truck(1).AddChild<Item>(itemId);
        item.parentProducer = Truck(1);
        Show<UIReplaceItem>(item);
        return Ref<Item>(item);
    };
    // An arbitrary sum that must still be there at the end, since the second swap is paid for by
    // advertisement and not in gems.
    playtest::Player().SetGem(7);
    // The item goes while its window is open, and the swap must still reach the menu.
    offer(2)->Dispose();
    Do("hidden UI_ReplaceItem/E_AdButton");
    Tap("UI_ReplaceItem/ES_GetBtn");
    EXPECT_EQ(Menu(1).itemId, 2);
    Tap("UI_ShowReplaceItem/ES_CloseBtn1");

    const Ref<Item> second = offer(3);
    Do("hidden UI_ReplaceItem/E_GetButton");
    WatchAd("UI_ReplaceItem/ES_AdBtn");
    EXPECT_EQ(Menu(1).itemId, 3);
    EXPECT_FALSE(second);
    EXPECT_EQ(playtest::Player().Gem(), 7);
    Do("bindings");
}

TEST_F(TruckWindows, ADishFliesToTheBookOnlyWhileTheBookIsOnAndTheDishsRewardWaits) {
    auto& book = playtest::CurrentWorld().Require<IllustratedComponent>();
    Illustrated& card = *IllustratedComponentSystem::GetChild(book, Menu(1).itemId);
    // The rows build on each other: the book stays on and the reward stays taken, so their order
    // matters.
    const struct {
        bool isOn, isPaid, flies;
    } cases[] = {{false, false, false}, {true, false, true}, {true, true, false}};
    for (const auto [isOn, isPaid, flies] : cases) {
        SCOPED_TRACE(testing::Message() << "on " << isOn << ", paid " << isPaid);
        if (isOn) IllustratedComponentSystem::Activate(book, 99, 99);
        if (isPaid) IllustratedSystem::GetReward(card);
        Show<UIShowReplaceItem>(Truck(1));
        Tap("UI_ShowReplaceItem/ES_CloseBtn1");
        Do(flies ? "shown OtherRoot/图鉴" : "hidden OtherRoot/图鉴");
        // Lets a dish that flew be gone before the next row looks for none.
        session_.Wait(3);
    }
}

TEST_F(TruckWindows, OnlyTheFirstTrucksFirstMakeoverIsFreeAndTheRestCostGemsOrAnAdvertisement) {
    const int price = Rows().TbProducerConfig.ResetGemCount;
    const auto offerWithGems = [&](int gems, int truck = 1) {
        LevelToTheTop(Truck(truck));
        playtest::Player().SetGem(gems);
        Show<UIProducerReset>(Truck(truck));
    };
    offerWithGems(0);
    EXPECT_THAT(Texts("UI_ProducerReset/MiddleArea"), ElementsAre("Profit now: 100%", "Makeover 1"));
    Do("hidden UI_ProducerReset/E_AdButton");
    Tap("UI_ProducerReset/ES_GetBtn");
    EXPECT_EQ(ResetCountOf(Truck(1)), 1);

    // One gem short: the grey button takes the place of the gem button, and tapping it must change
    // neither the gems nor the count.
    offerWithGems(price - 1);
    Do("hidden UI_ProducerReset/E_GemButton");
    Tap("UI_ProducerReset/ES_GemGrayBtn");
    WatchAd("UI_ProducerReset/ES_AdBtn");
    EXPECT_EQ(ResetCountOf(Truck(1)), 2);
    EXPECT_EQ(playtest::Player().Gem(), price - 1);

    // With the third row's icons gone, the window shows the next-level image in place of the
    // current one.
    Rows().TbProducerReset.Get(3).ResetIconPathMap.clear();
    // Exactly the price is enough, and leaves nothing.
    offerWithGems(price);
    Do("hidden E_ResetNowImage");
    Do("shown E_ResetINextLevelImage");
    Tap("UI_ProducerReset/ES_GemBtn");
    EXPECT_EQ(ResetCountOf(Truck(1)), 3);
    EXPECT_EQ(playtest::Player().Gem(), 0);

    Show<UIProducerReset>(Truck(1));  // the tables have no row for a fourth
    Tap("UI_ProducerReset/ES_CloseBtn1");
    Do("hidden UI_ProducerReset");

    BuySecondTruck();
    TurnACard();
    Tap("UI_NewProducerChooseItem/ES_GetBtn");
    OpenUp();
    offerWithGems(price, 2);  // another truck pays for its first makeover too
    Do("hidden UI_ProducerReset/E_GetButton");
    Do("shown UI_ProducerReset/E_AdButton");
    Tap("UI_ProducerReset/ES_GemBtn");
    EXPECT_EQ(ResetCountOf(Truck(2)), 1);
    EXPECT_EQ(playtest::Player().Gem(), 0);
    Do("bindings");
}

}  // namespace
}  // namespace game
