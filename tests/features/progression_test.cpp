// Research, achievements and the collection book.
#include "core/events/entity_event_system.h"
#include "features/achievements/achievement.h"
#include "features/collection/illustrated.h"
#include "features/research/research.h"
#include "model/world/production_list.h"
#include "tests/features/feature_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Keeps the order of the list, which the tests compare, and follows each reference, so the entries
// must still exist.
template <class T>
std::vector<int> IdsOf(const std::vector<Ref<T>>& list) {
    std::vector<int> ids;
    for (const Ref<T>& entry : list) ids.push_back(entry->configId);
    return ids;
}

class ResearchTest : public FeatureTest {
public:
    static ResearchComponent& Research(int worldId = 1) { return GetWorld(worldId).Require<ResearchComponent>(); }
    static ResearchPage& Page(int worldId = 1) {
        return *ResearchComponentSystem::GetPage(Research(worldId), ResearchPageType::One);
    }
    // Finds the item by position, which works only while the page holds its items in id order from
    // 1 without gaps.
    static ResearchItem& Item(int id, int worldId = 1) { return *Page(worldId).Children<ResearchItem>().at(id - 1); }
    // Goes through the payment and can be refused. The tests call DoLevelUp() directly where the
    // research should take effect without costing money.
    static bool Buy(int id) { return ResearchItemSystem::LevelUp(Item(id), CurrencyType::Money); }
};

TEST_F(ResearchTest, ListsTheFourCheapestThatAreLeftAndCountsThoseThatCanBePaid) {
    TraceEvents<ResearchUpgradeEvent>();
    // As the research window does, in the middle of the payment.
    List([](TypeList& types) {
        // Listed before Start() so that it is in place for the first change of money. The list is
        // then rebuilt while a purchase is still under way.
        types.Event(+[](EntityScene&, const MoneyRefreshEvent&) { ResearchPageSystem::PopulateToUpgradeList(Page()); });
    });
    Start();
    Player().SetMoney(399);
    // Item 1 is left too but is missing, because the list goes by price and not by id, and the
    // other four cost less.
    EXPECT_THAT(IdsOf(Page().childToUpradeList), ElementsAre(2, 3, 4, 5));
    // Of the four listed, 399 covers items 2, 3 and 4 but not 5, so the dot counts three.
    EXPECT_EQ(ResearchComponentSystem::GetTotalRedDotCount(Research()), 3);

    EXPECT_FALSE(Buy(5));
    EXPECT_THAT(TakeTrace(), IsEmpty());
    EXPECT_TRUE(Buy(2));
    EXPECT_FALSE(Buy(2));
    EXPECT_EQ(Player().Money(), 299);
    // One event for the two calls: the refused second purchase publishes nothing and takes no
    // money, which leaves 399 - 100 = 299.
    EXPECT_THAT(TakeTrace(), ElementsAre("ResearchUpgradeEvent"));

    Restart();
    EXPECT_THAT(IdsOf(Page().childToUpradeList), ElementsAre(3, 4, 5, 6));
    EXPECT_FALSE(Buy(2));
    EXPECT_FALSE(ResearchComponentSystem::IsAllResearchItemMax(Research()));
    // Item 2 is already bought, so these five complete the page. The money still stands at 299
    // afterwards.
    for (const int id : {1, 3, 4, 5, 6}) ResearchItemSystem::DoLevelUp(Item(id));
    EXPECT_THAT(Page().childToUpradeList, IsEmpty());
    EXPECT_TRUE(ResearchComponentSystem::IsAllResearchItemMax(Research()));
    EXPECT_EQ(Player().Money(), 299);
}

// Producers 1 and 3 stand on different lines of the first world and producer 5 in the second
// world, so a bonus that reaches too far shows in one of the three.
TEST_F(ResearchTest, EachKindChangesOnlyItsOwnLineAndWorld) {
    namespace Economy = NumericalCalculationComponentProducerSystem;
    Start();
    for (const int id : {1, 2, 3, 5}) Open(id);
    const double prices[]{Price(1), Price(3), Price(5)};
    const float walk = Economy::GetCustomerSpeed();

    for (int id = 1; id <= 6; ++id) ResearchItemSystem::DoLevelUp(Item(id));
    // The effects are measured after a load, so they have to come back from the saved research and
    // not from what DoLevelUp() left in memory.
    Restart();
    EXPECT_EQ(Price(1), prices[0] * 1.5);
    EXPECT_EQ(Price(3), prices[1] * 3.5);
    EXPECT_EQ(Price(5), prices[2]);
    EXPECT_THAT((std::array{Speed(1), Speed(3), Speed(5)}), ElementsAre(2, 1.25f, 1));
    EXPECT_EQ(Economy::GetCustomerSpeed(), walk * 2);
    EXPECT_EQ(Economy::GetRareItemAddRandom(), 2);
    // The same item in the second world is still for sale at its own price, since the loop above
    // touched the first world's page alone.
    EXPECT_EQ(ResearchItemSystem::GetCostValue(Item(1, 2), CurrencyType::Money), CurrencyInfo::Money(600'000));
}

class AchievementTest : public FeatureTest {
protected:
    static AchievementComponent& Chain() { return GetWorld().Require<AchievementComponent>(); }
    // Finds the achievement by position, so the chain has to hold its members in id order from 1.
    static Achievement& Get(int id) { return *MembersOf<Achievement>(Chain()).at(id - 1); }
    static void Collect(double money) { EntityEventSystem::Publish(Scene(), AddMoneyCheckAchievementEvent{money}); }
    static std::array<double, 3> Points() {
        return {Get(1).totalAchievementPoint, Get(2).totalAchievementPoint, Get(3).totalAchievementPoint};
    }
};

TEST_F(AchievementTest, CollectionsFillTheChainInTurnOnceTheSwitchIsOn) {
    Start();
    // Collected before the gate is open, so these 5000 must not show in the points below.
    Collect(5000);
    LevelTo(Open(1), kGateLevel);
    Collect(600);
    Collect(600);
    Restart();
    Collect(300);
    // The first achievement needs 1000. It is still open after 600, so it takes the whole second
    // 600 and stands at 1200. The 200 too many are not passed on, and the 300 go to the next in
    // the chain.
    EXPECT_THAT(Points(), ElementsAre(1200, 300, 0));
    // Ordered by the points an achievement asks for, not by its place in the chain or by what it
    // has collected.
    EXPECT_THAT(IdsOf(Chain().childToUpradeList), ElementsAre(2, 1, 3));
}

// The awards of the world on screen raise the prices in every world.
TEST_F(AchievementTest, OnlyAClaimedOneOfThePriceKindRaisesThePrice) {
    // The second award gets another kind, so that claiming it must leave the price alone. Both are
    // claimed below, and the price rises by the first one's factor of 1.5 only.
    Tune([](Tables& tables) { tables.TbAchievement.Get(2).Type = AchievementItemType::CustomerIncrease; });
    StartWithFeatures();
    Open(5);
    const double prices[]{Price(), Price(5)};
    Collect(1000);
    Collect(500);
    // Reaching an achievement lights its dot but gives no bonus. That comes with the claim.
    EXPECT_EQ(Price(), prices[0]);
    EXPECT_EQ(AchievementComponentSystem::GetTotalRedDotCount(Chain()), 2);

    EXPECT_TRUE(AchievementSystem::LevelUp(Get(1)));
    Restart();
    // The claim is saved, so a load does not offer the same award again.
    EXPECT_FALSE(AchievementSystem::LevelUp(Get(1)));
    EXPECT_EQ(AchievementComponentSystem::GetTotalRedDotCount(Chain()), 1);
    EXPECT_TRUE(AchievementSystem::LevelUp(Get(2)));
    EXPECT_EQ(Price(), prices[0] * 1.5);
    EXPECT_EQ(Price(5), prices[1] * 1.5);
}

// The window lists the four with the fewest points, so a reached one beyond them could not be claimed there.
TEST_F(AchievementTest, OnlyTheFourListedCanLightTheDot) {
    Tune([](Tables& tables) {
        // Changed before the rows are copied out. The table is replaced by that copy, and a change
        // made to the old table afterwards would be lost.
        tables.TbAchievement.Get(3).NextId = 4;
        std::vector<DocAchievement> rows = tables.TbAchievement.DataList();
        rows.push_back({.Id = 4, .NextId = 5, .AchievementPoint = 100});
        rows.push_back({.Id = 5, .AchievementPoint = 200});
        tables.TbAchievement = MapTable<DocAchievement>(rows);
    });
    StartWithFeatures();
    // Each amount completes one achievement in turn: 1, then 2, then 3. The added 4 and 5 follow
    // in the chain and stay unreached, yet ask for the fewest points and so take two of the four
    // places.
    for (const double money : {1000, 500, 9000}) Collect(money);
    EXPECT_THAT(IdsOf(Chain().childToUpradeList), ElementsAre(4, 5, 2, 1));
    EXPECT_TRUE(AchievementSystem::IsUnlock(Get(3)));
    EXPECT_EQ(AchievementComponentSystem::GetTotalRedDotCount(Chain()), 2) << "the third is reached but not listed";
}

class CollectionBookTest : public FeatureTest {
protected:
    static IllustratedComponent& Book(int worldId = 1) { return GetWorld(worldId).Require<IllustratedComponent>(); }
    // The item must have an entry in the book, as the result of the search is followed without a
    // check.
    static Illustrated& Entry(int itemId) { return *IllustratedComponentSystem::GetChild(Book(), itemId); }
    static std::vector<int> Unlocked(int worldId = 1) {
        std::vector<int> ids;
        for (const Illustrated* entry : UnlockedMembersOf<Illustrated>(Book(worldId))) {
            ids.push_back(ConfigIdOf(*entry));
        }
        return ids;
    }
};

TEST_F(CollectionBookTest, AnItemIsEnteredInItsProducersWorldWhenTheProducerGetsItAndPaysOnce) {
    Start();
    Producer& producer = Open(1);
    // Published by hand to enter the item the producer already has. The replacement by item 9
    // below needs no such help.
    EntityEventSystem::Publish(Scene(), ProducerSetItemEvent{producer});
    const int first = producer.Require<ProductionListComponent>().itemId;
    ProductionListComponentSystem::AdReplace(producer.Require<ProductionListComponent>(), 9);
    Producer& far = Open(5);  // as when it is welcomed after a restart, with the first world on screen
    EntityEventSystem::Publish(Scene(), ProducerSetItemEvent{far});
    EXPECT_THAT(Unlocked(), ElementsAre(first, 9));
    // The entry goes to the book of the world the producer belongs to, not of the world on screen.
    EXPECT_THAT(Unlocked(2), ElementsAre(far.Require<ProductionListComponent>().itemId));

    const int gems = Player().Gem();
    IllustratedSystem::GetReward(Entry(first));
    // Item 9 is still unclaimed, which keeps the dot lit after the first reward is taken.
    EXPECT_TRUE(IllustratedComponentSystem::HasRedDot(Book()));
    Restart();
    IllustratedSystem::GetReward(Entry(first));
    IllustratedSystem::GetReward(Entry(9));
    // The two entries pay 8 gems together. The second claim of the first entry, made after a load,
    // adds nothing.
    EXPECT_EQ(Player().Gem(), gems + 8);
    EXPECT_FALSE(IllustratedComponentSystem::HasRedDot(Book()));
    // An item the tables do not know has no entry, and the call reports that by its result instead
    // of failing.
    EXPECT_FALSE(IllustratedComponentSystem::UnlockChild(Book(), 9999));
}

TEST_F(CollectionBookTest, ALoadEntersWhatWasMissedAndGainsTheItemsThatAreNew) {
    Start();
    // Written straight into the field, so no event tells the book about item 7 and only the load
    // can enter it.
    Open(1).Require<ProductionListComponent>().itemId = 7;
    Tune([](Tables& tables) {
        std::vector<DocItem> items = tables.TbItem.DataList();
        items.push_back({.Id = 9999});
        tables.TbItem = MapTable<DocItem>(items);
    });
    Restart();
    EXPECT_THAT(Unlocked(), testing::Contains(7));
    // The save was made before this item existed. The entry can be unlocked only because the load
    // added one for the new row.
    EXPECT_TRUE(IllustratedComponentSystem::UnlockChild(Book(), 9999));
}

}  // namespace
}  // namespace game
