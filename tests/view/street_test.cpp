// Cooking, queueing and selling in the real game, timed on the virtual clock.
#include <gmock/gmock.h>

#include "config/config_component.h"
#include "core/root.h"
#include "core/time/time_scale_component.h"
#include "engine/ui/rect_transform.h"
#include "features/boosts/side_bar_selective_feature.h"
#include "model/economy/numerical_calculation.h"
#include "model/world/item.h"
#include "model/world/people.h"
#include "model/world/production_list.h"
#include "model/world/production_speed_up.h"
#include "tests/support/viewless_game.h"
#include "tools/playtest/session.h"
#include "view/crowd_view.h"
#include "view/customer_process.h"
#include "view/item_stack_view.h"
#include "view/item_view.h"
#include "view/people_queue_view.h"
#include "view/people_view.h"
#include "view/world_view.h"

namespace game {
namespace {

using Town = ViewlessGame;
using ItemStackViewComponentSystem::GetCount;
using NumericalCalculationComponentProducerSystem::GetProducerIncome;

// Every action and every wait ends on a frame, so a chain of them may be this late.
constexpr double kSlack = 0.1;

// The first truck stands stopped. Its dish takes three actions of two seconds, and its queue holds three.
class StreetTest : public testing::Test {
protected:
    void SetUp() override {
        Town::Open(1);
        // A truck starts by itself after a restart, so it is stopped, and five seconds let
        // whatever was under way run out. The rows are edited last, on the tables of the restarted
        // game.
        session.Restart(0);
        ProducerViewSystem::Stop(Truck());
        session.Wait(5);

        // The times in the tests follow from these rows: 6 at speed 3 is two seconds an action, so
        // three actions make a dish in six seconds.
        Rows().TbProducer.Get(1).ProductionActionCount = 3;
        Rows().TbProductionLine.Get(1).ProductionBaseTime = 6;
        Rows().TbProducerSpeed.Get(1).Speed = 3;
        Rows().TbWorldConfig.ProducerPeopleCount = 3;
        Rows().TbPeopleConfig.ItemStackCount = 1;
    }
    // Errors the game reports during a test fail it, even where its body does not look for them.
    void TearDown() override { EXPECT_THAT(session.TakeErrors(), testing::IsEmpty()); }

    // These accessors look everything up anew at each call, so they still hold after a restart or
    // once the queue has moved on.
    static Tables& Rows() { return *Town::Scene().Require<ConfigComponent>().tables; }
    static Producer& Owner() { return Town::GetProducer(1); }
    static ProducerView& Truck() { return Owner().Require<ProducerView>(); }
    static ItemStackComponentView& Pile() { return Truck().Require<ItemStackComponentView>(); }
    static std::vector<Ref<People>>& Queue() { return Truck().peopleQueueComponentView->QueueList; }
    // Throws while the queue is empty, so wait for a customer first.
    static PeopleView& Head() { return Queue().at(0)->Require<PeopleView>(); }
    static CrowdComponentView& Crowd() { return *Checked(CurrentWorldViewOf(Town::Scene())).crowdComponentView; }
    // Counts dishes, not customers: two dishes bought by one customer add two.
    static int Sales() { return Town::GetWorld().saleTimes; }

    static int ShownOnPile() {
        return static_cast<int>(std::ranges::count_if(Pile().itemList, [](const Ref<Item>& item) {
            return item->Require<ItemView>().templateObjTransform->IsActiveInHierarchy();
        }));
    }

    void Start() {
        // Set before the truck starts, as RunUntil measures from here.
        startedAt_ = session.Seconds();
        ProducerViewSystem::Start(Truck());
    }

    // Answers the seconds since Start.
    double RunUntil(const std::function<bool()>& isDone) {
        // The condition is tested before each step, so one that already holds returns without a
        // frame passing. After 120 seconds of game time an exception ends the test, which would
        // otherwise run on for ever.
        for (const double limit = session.Seconds() + 120; !isDone(); session.Step()) {
            if (session.Seconds() > limit) throw playtest::Failure("it never happened");
        }
        return session.Seconds() - startedAt_;
    }

    // Leaves the truck stopped, with that many dishes on its pile.
    void Stock(int dishes) {
        // With no places for customers nothing is sold, and at twelve times the usual speed the
        // pile fills quickly. Both rows are put back at the end.
        const int places = std::exchange(Rows().TbWorldConfig.ProducerPeopleCount, 0);
        const float speed = std::exchange(Rows().TbProducerSpeed.Get(1).Speed, 36.0f);
        Start();
        // Waits for exactly this count, so the pile must not hold more at the start.
        RunUntil([&] { return GetCount(Pile()) == dishes; });
        ProducerViewSystem::Stop(Truck());
        // Lets the last dish settle before the customers' places come back.
        session.Wait(0.5);
        Rows().TbWorldConfig.ProducerPeopleCount = places;
        Rows().TbProducerSpeed.Get(1).Speed = speed;
    }

    // Customers come, and nothing is cooked.
    static void StartQueue(int wantedByFirst) {
        // The first customer is in the queue as soon as this returns; the next line relies on it
        // to change how many dishes he wants.
        ProducerViewCustomerProcessSystem::StartCustomer(Truck());
        ItemStackViewComponentSystem::SetMaxCount(Head().Require<ItemStackComponentView>(), 1, wantedByFirst);
    }

    playtest::Session session;

private:
    // Zero until Start is called, so until then RunUntil answers the session's own seconds.
    double startedAt_ = 0;
};

TEST_F(StreetTest, ADishFillsInLateInEachActionAndThenJoinsThePile) {
    Start();
    const Ref<Item> dish = Owner().productionItem;
    const ItemView& view = dish->Require<ItemView>();
    // targetProgress changes 0.4 seconds before each action ends: two thirds at 1.6, one third at
    // 3.6, finished at 5.6.
    for (const auto [seconds, progress] : {std::pair{1.6, 2 / 3.0f}, {3.6, 1 / 3.0f}, {5.6, kItemProgressFinished}}) {
        EXPECT_NEAR(RunUntil([&] { return std::abs(view.targetProgress - progress) < 0.001f; }), seconds, kSlack);
    }
    EXPECT_NEAR(RunUntil([&] { return Owner().productionItem.Get() != dish.Get(); }), 6, kSlack);
    EXPECT_TRUE(Truck().isProduction);
    EXPECT_EQ(GetCount(Pile()), 1);
    EXPECT_NEAR(view.currentProgress, kItemProgressFinished, 0.01f);
}

TEST_F(StreetTest, ASpeedUpShortensTheActionsButNotTheWaitForTheirEffect) {
    Start();
    auto& speedUp = Owner().Require<ProducerProductionSpeedUpComponent>();
    // Twice the speed turns the six seconds into three; the 60 seconds outlast the test.
    speedUp.speedUpMulValue = 2;
    speedUp.productionSpeedUpDuration = 60;
    ProducerProductionSpeedUpComponentSystem::OnAction(speedUp);
    EXPECT_NEAR(RunUntil([] { return GetCount(Pile()) == 1; }), 3, kSlack);
    // The effect still comes 1600 milliseconds into its action, as without the speed-up.
    EXPECT_EQ(Truck().playVfxTime, 1600);

    // The last effect comes after the next dish has begun, and still completes its own.
    session.Wait(0.9);
    // With actions of one second the third begins at 2 and its effect is due at 3.6, while the
    // dish is on the pile at 3. This check falls at about 3.9.
    EXPECT_NEAR(Pile().itemList.at(0)->Require<ItemView>().targetProgress, kItemProgressFinished, 0.001f);
}

TEST_F(StreetTest, CustomersComeAtFourFifthsOfADishUntilTheQueueIsFull) {
    ProducerViewCustomerProcessSystem::StartCustomer(Truck());
    // A second call must not bring a second stream of customers.
    ProducerViewCustomerProcessSystem::StartCustomer(Truck());
    // Start was not called, so the times are taken against this reading. A dish takes 6 seconds,
    // and four fifths of that is 4.8.
    const double start = RunUntil([] { return true; });
    EXPECT_EQ(Queue().size(), 1);
    EXPECT_NEAR(RunUntil([] { return Queue().size() == 2; }) - start, 4.8, kSlack);
    EXPECT_NEAR(RunUntil([] { return Queue().size() == 3; }) - start, 9.6, kSlack);

    // Time enough for three more customers, and yet the queue stays at three.
    session.Wait(15);
    EXPECT_EQ(Truck().CustomerList.size(), 3);
    // The queue runs to the left from its transform, so the third stands two intervals from the
    // head.
    const float headX = Truck().peopleQueueComponentView->QueueTransform->Position().x;
    EXPECT_NEAR(Queue().at(2)->Require<PeopleView>().templateObjTransform->Position().x,
                headX - 2 * Config().TbCommonConfig.CustomerQueueInterval, 0.001f);
}

TEST_F(StreetTest, AWaitingCustomerPaysOnceTheDishHasFlownToThePileAndToTheHands) {
    StartQueue(1);
    // He must be waiting before the cooking starts, or his walk would count in the times.
    RunUntil([] { return Head().isWait; });
    Start();
    // The dish is done at 6, lies on the pile at 6.3 and is in his hands, and paid for, at 6.6.
    EXPECT_NEAR(RunUntil([] { return Truck().isSelling; }), 6.3, kSlack);
    EXPECT_NEAR(RunUntil([] { return Sales() == 1; }), 6.6, kSlack);
    EXPECT_DOUBLE_EQ(Town::GetWorld().saleMoney, GetProducerIncome(Owner()));
}

TEST_F(StreetTest, ACustomerBuysWhatThereIsAtThePriceOfTheMomentAndLeaves) {
    // Two dishes for a customer who wants three, and nothing more is cooked.
    Stock(2);
    const Ref<Item> oldest = Pile().itemList.front();
    StartQueue(3);
    const Ref<People> customer = Queue().front();
    RunUntil([] { return Sales() == 1; });
    EXPECT_EQ(Head().Require<ItemStackComponentView>().itemList.front().Get(), oldest.Get());

    const double firstPrice = GetProducerIncome(Owner());
    // The truck's level goes up between the two sales, so the second dish must bring the new
    // income and the first keep the old.
    Town::LevelTo(Owner(), 2);
    RunUntil([] { return Sales() == 2; });
    EXPECT_DOUBLE_EQ(Town::GetWorld().saleMoney, firstPrice + GetProducerIncome(Owner()));
    // An index of -1 means he has left the queue, one dish short of what he wanted.
    EXPECT_EQ(PeopleQueueComponentViewSystem::GetQueueIndex(*Truck().peopleQueueComponentView, *customer), -1);

    // His dishes go with him, and the next customer moves up to the head.
    RunUntil([&] { return !customer; });
    EXPECT_FALSE(oldest);
    RunUntil([] { return !Queue().empty() && Head().isWait; });
}

TEST_F(StreetTest, ACustomerWhoWantsLessThanThePileHoldsTakesTheOldestAndPaysForThoseAlone) {
    const auto idsOf = [](const std::deque<Ref<Item>>& items) {
        std::vector<std::int64_t> ids;
        for (const Ref<Item>& item : items) ids.push_back(item->Id);
        return ids;
    };
    Stock(5);
    const std::vector<std::int64_t> dishes = idsOf(Pile().itemList);
    StartQueue(2);
    const Ref<People> customer = Queue().front();
    // Stops on the frame he leaves the queue, before the next customer can buy from the pile.
    RunUntil([&] {
        return PeopleQueueComponentViewSystem::GetQueueIndex(*Truck().peopleQueueComponentView, *customer) < 0;
    });

    EXPECT_THAT(idsOf(customer->Require<PeopleView>().Require<ItemStackComponentView>().itemList),
                testing::ElementsAre(dishes[0], dishes[1]));
    EXPECT_THAT(idsOf(Pile().itemList), testing::ElementsAre(dishes[2], dishes[3], dishes[4]));
    EXPECT_EQ(Sales(), 2);
    EXPECT_DOUBLE_EQ(Town::GetWorld().saleMoney, 2 * GetProducerIncome(Owner()));
}

TEST_F(StreetTest, APileShowsFiveDishesAsItGrowsAndSixAfterASale) {
    Stock(9);
    EXPECT_EQ(ShownOnPile(), 5);
    // A growing pile stops showing dishes at five; a sale shows it anew with up to six, though
    // eight are left.
    StartQueue(1);
    RunUntil([] { return Sales() == 1; });
    EXPECT_EQ(ShownOnPile(), 6);
}

TEST_F(StreetTest, CookingGoesOnWhileTheTimersArePausedButSalesWait) {
    Start();
    auto& clock = Town::Scene().Require<TimeScaleComponent>();
    clock.isTimePause = true;
    // Dishes are done at 6 and 12 seconds, so 13 make two. Their sales wait on the paused timers
    // and follow when these run again.
    session.Wait(13);
    EXPECT_EQ(GetCount(Pile()), 2);
    EXPECT_EQ(Sales(), 0);
    clock.isTimePause = false;
    RunUntil([] { return Sales() == 2; });
}

TEST_F(StreetTest, ANewRecipeDiscardsTheDishInTheMakingAndKeepsThePile) {
    Stock(2);
    Start();
    session.Wait(0.5);
    const Ref<Item> unfinished = Owner().productionItem;
    // The last recipe of the truck's list; it must differ from the one being cooked for the checks
    // below to mean anything.
    const int recipe = Owner().DocData().ItemIdList.back();
    ProductionListComponentSystem::AdReplace(Owner().Require<ProductionListComponent>(), recipe);
    EXPECT_FALSE(unfinished);
    EXPECT_EQ(Owner().productionItem->configId, recipe);
    ASSERT_EQ(GetCount(Pile()), 2);
    EXPECT_NE(Pile().itemList.front()->configId, recipe);
    // Runs on past the moment the discarded dish's first effect was due, so that TearDown would
    // see an error from it.
    session.Wait(3);
}

TEST_F(StreetTest, ARareDishStartsTheCoolDownAndSlowsItsBuyerUntilItIsTakenAway) {
    Start();
    const Ref<Item> dish = Owner().productionItem;
    dish->AddComponent<RareItemComponent>();
    const SceneObject& button = *dish->Require<ItemView>().rareInfoPoint;
    RunUntil([] { return GetCount(Pile()) == 1; });
    EXPECT_TRUE(Owner().Require<ProducerRareItemComponent>().coolDownComponent->isCoolDown);
    // The button stays hidden while the dish lies on the pile and appears once it is sold.
    EXPECT_FALSE(button.IsActiveInHierarchy());

    const Ref<PeopleView> buyer = Head();
    const float speed = PeopleViewSystem::GetCustomerSpeed(*buyer);
    RunUntil([] { return Sales() == 1; });
    EXPECT_TRUE(button.IsActiveInHierarchy());
    EXPECT_FLOAT_EQ(PeopleViewSystem::GetCustomerSpeed(*buyer), speed / 6);

    // The dish slows its buyer to a sixth for as long as he carries it; without it he has his full
    // speed again and can leave.
    dish->Dispose();
    EXPECT_FLOAT_EQ(PeopleViewSystem::GetCustomerSpeed(*buyer), speed);
    RunUntil([&] { return !buyer; });
}

TEST_F(StreetTest, ABoostShowsOnItsTruckForAsLongAsItRuns) {
    using enum ESideBarSelectiveFeatureType;
    for (const auto [type, sign] : {std::pair{DoubleIncome, "疯狂锻造特效位置/Rays"}, {ReduceTimes, "QuickCook"}}) {
        const std::string path = std::string("@producer1/") + sign;
        SideBarSelectiveFeature& boost = *SidebarSelectiveFeatureComponentSystem::GetChild(
            Town::GetWorld().Require<SideBarSelectiveFeatureComponent>(), type);
        SideBarSelectiveFeatureSystem::ChooseItems(boost);
        SideBarSelectiveFeatureSystem::ClaimAdReward(boost);
        session.Execute("shown " + path);
        SideBarSelectiveFeatureSystem::FinishAction(boost);
        session.Execute("hidden " + path);
    }
}

TEST_F(StreetTest, ATruckStoppedInMidSaleSellsAgain) {
    // The stops range from the frame in which the selling begins to 30 frames later.
    for (const int frames : {0, 10, 17, 18, 19, 30}) {
        SCOPED_TRACE(frames);
        // Leftovers from the round before would spoil Stock, which waits for an exact count.
        ItemStackViewComponentSystem::ClearItems(Pile());
        Stock(3);
        StartQueue(3);
        RunUntil([] { return Truck().isSelling; });
        for (int frame = 0; frame < frames; ++frame) session.Step();

        const Ref<People> buyer = Queue().front();
        const int sales = Sales();
        ProducerViewSystem::Stop(Truck());
        EXPECT_FALSE(buyer);
        Start();
        session.Wait(0.5);
        // Half a second on, no sale of the old buyer has come in late, and a single new customer
        // stands in the queue.
        EXPECT_EQ(Sales(), sales);
        EXPECT_EQ(Queue().size(), 1);
        RunUntil([&] { return Sales() > sales; });
        ProducerViewSystem::Stop(Truck());
    }
}

TEST_F(StreetTest, TheGameClosesInMidSale) {
    Stock(3);
    StartQueue(3);
    RunUntil([] { return Sales() == 1; });
    // One dish is paid for and two are still on order. The restarted game trades by itself,
    // without Start.
    session.Restart(0);
    RunUntil([] { return Sales() > 0; });
}

TEST_F(StreetTest, AnHourOfTradeLeavesNothingBehind) {
    Rows().TbPeopleConfig.ItemStackCount = 3;
    Start();
    // The most entities and objects at any one time, in long frames.
    const auto peaksOver = [this](int minutes) {
        constexpr int kFramesPerSecond = 3;
        std::pair<int, int> peaks;
        for (int frame = 0; frame < minutes * 60 * kFramesPerSecond; ++frame) {
            // Clock and engine advance by the same third of a second, so 15 minutes take 2700
            // frames.
            session.Services().clock->AdvanceSeconds(1.0 / kFramesPerSecond);
            session.GetEngine().Step(1.0f / kFramesPerSecond);
            peaks.first = std::max(peaks.first, static_cast<int>(Root::Instance().AllEntities().size()));
            peaks.second = std::max(peaks.second, static_cast<int>(session.GetEngine().GetScene().ObjectCount()));
        }
        return peaks;
    };
    // The first quarter of an hour sets the normal peak, which the next three quarters may exceed
    // by a small margin. Peaks are compared because the counts rise and fall as customers come and
    // go.
    const auto [entities, objects] = peaksOver(15);
    const auto [laterEntities, laterObjects] = peaksOver(45);
    // Shows that trade did go on; on a dead street the limits below would prove nothing.
    EXPECT_GT(Sales(), 500);
    // Some 400 more sales were made, so one thing left over from each is well beyond these margins.
    EXPECT_LT(laterEntities, entities + 50);
    EXPECT_LT(laterObjects, objects + 150);
}

TEST_F(StreetTest, BubblesWithNoPauseBetweenThemDoNotHangTheFrame) {
    // The ranges start at 0, so one bubble can follow another with no wait, and a loop without any
    // pause would keep the frame from ending.
    Rows().TbPeopleConfig.EmojiIntervalRange = {0, 1};
    Rows().TbPeopleConfig.DialogueIntervalRange = {0, 1};
    Start();
    RunUntil([] { return Head().isWait; });
    session.Wait(0.5);
    EXPECT_TRUE(Head().dialogueBgTransform->IsActiveInHierarchy());
    EXPECT_TRUE(Truck().productionOperator->Require<PeopleView>().dialogueBgTransform->IsActiveInHierarchy());
}

TEST_F(StreetTest, ASpeechBubbleIsSizedByCharactersOfWhichLettersCountHalf) {
    DocItem& recipe = Rows().TbItem.Get(Owner().Require<ProductionListComponent>().itemId);
    // One sentence is left, so SetDialogue has no choice.
    recipe.DialogueIdList.resize(1);
    auto& sentence = Rows().TbL10N.Get(Config().TbDialogue.Get(recipe.DialogueIdList[0]).Content);
    sentence.TextCn = "一二三四五六七八九十";
    sentence.TextEn = "Ten letter";
    PeopleConfig& terms = Rows().TbPeopleConfig;
    // At four to a line the ten Chinese characters need 2.5 lines, so 3. The English text has ten
    // characters as well, but letters count half: about 5, which needs 2 lines.
    terms.DialogueLineWordCount = 4;

    auto& cook = Truck().productionOperator->Require<PeopleView>();
    for (const auto [language, lines] : {std::pair{LanguageType::Cn, 3.0f}, {LanguageType::En, 2.0f}}) {
        ConfigComponentSystem::SwitchLanguage(Town::Scene().Require<ConfigComponent>(), language);
        PeopleViewSystem::SetDialogue(cook);
        EXPECT_FLOAT_EQ(cook.dialogueBgTransform->Get<engine::RectTransform>()->Size().y,
                        lines * terms.DialogueLineWordHeight + terms.DialogueMarginTop);
    }
}

TEST_F(StreetTest, PassersByKeepToTheirNumberAndMoveToTheNewestStreet) {
    CrowdComponentViewSystem::Stop(Crowd());
    Rows().TbWorldConfig.PedestrianMaxCount = 2;
    CrowdComponentViewSystem::Start(Crowd());
    RunUntil([] { return Crowd().pedestrianList.size() == 2; });
    const Ref<People> first = Crowd().pedestrianList.front();
    // Ends when the first passer-by has gone or the limit is broken; in the second case the check
    // below fails.
    RunUntil([&] { return !first || Crowd().pedestrianList.size() > 2; });
    EXPECT_LE(Crowd().pedestrianList.size(), 2);

    const auto height = [] {
        return Crowd().pedestrianList.at(0)->Require<PeopleView>().templateObjTransform->Position().y;
    };
    const float before = height();
    Town::Open(2);
    Town::Open(3);
    // Opening a street starts the crowd over with one passer-by on the newest street, which lies
    // more than 10 higher. Two openings in a row must not leave two crowds.
    EXPECT_EQ(Crowd().pedestrianList.size(), 1);
    EXPECT_GT(height(), before + 10);
}

}  // namespace
}  // namespace game
