// Nothing in the town has racks, so the shop is put together here from tests/fixtures/racks.
#include <filesystem>
#include <fstream>

#include "client/skeleton_view.h"
#include "engine/animation/skeleton.h"
#include "engine/ui/text.h"
#include "features/boosts/side_bar_ad.h"
#include "model/player/game_stats.h"
#include "model/world/item.h"
#include "tests/support/staged_game_test.h"
#include "ui/kit/currency_bar.h"
#include "view/item_view.h"
#include "view/production_line_view.h"
#include "view/racks/bag_rack_customer.h"
#include "view/racks/bag_rack_customer_group.h"
#include "view/racks/bag_rack_view.h"
#include "view/racks/cashier_counter_view.h"
#include "view/racks/conveyor_view.h"
#include "view/racks/mine_car_view.h"
#include "view/world_view.h"

namespace game {
namespace {

namespace Racks = WeaponRackComponentViewComponentSystem;
namespace Customers = WeaponRackCustomerGroupViewComponentSystem;
namespace Carts = MineCarComponentViewComponentSystem;

// The path is absolute and has no extension: the rig is passed on like this, and DefineTemplates
// adds .yaml for the rest.
std::string Fixture(const std::string& name) { return std::filesystem::absolute(FIXTURES_DIR "/racks/" + name); }

// Builds a shop out of fixture templates and keeps its parts in refs. SetUp leaves it built but
// not opened: carts are held at the barrier and the racks are not started until a test calls
// OpenShop.
class RacksTest : public StagedGameTest {
protected:
    void SetUp() override {
        Tune([](Tables& tables) {
            tables.TbPeopleConfig.FrontSkeletonDataAsset = tables.TbPeopleConfig.BackSkeletonDataAsset = Fixture("rig");
            tables.TbPeopleConfig.WalkTake = "carry";
            tables.TbCommonConfig.CustomerSpeed = 3;
            tables.TbCommonConfig.CustomerSpawnDuration = 1;
            // Equal ends leave nothing to chance: a customer wants two items, or one while there
            // is a single truck.
            tables.TbCommonConfig.CustomerWantItemCountRange = {2, 2};
            tables.TbCommonConfig.TransportConveyorBaseSpeed = 8;
            // X is the rack's key and Y counts its places from 1, so truck 1 stocks entry 1 of
            // pointDict, the second place.
            tables.TbProducer.Get(1).BagRackPlacePointIndexX = 1;
            tables.TbProducer.Get(1).BagRackPlacePointIndexY = 2;
            tables.TbProducer.Get(2).BagRackPlacePointIndexX = 1;
            tables.TbProducer.Get(2).BagRackPlacePointIndexY = 3;  // there are only two
        });
        List([](TypeList& types) { types.Add(UICurrencyBarEventHandler()); });
        StartStaged();
        DefineTemplates();
        Open(1);
        BuildShop();
    }

    void DefineTemplates() {
        // The keys are the names the game loads by, the values the fixture files behind them; the
        // three customers share one.
        const std::pair<const char*, const char*> files[]{
            {"shop", "shop"},      {"conveyor", "conveyor"}, {"运送小猫", "cart"},  {"运送小猫拖尾", "ghost"},
            {"客人1", "customer"}, {"客人2", "customer"},    {"客人3", "customer"}, {"金币", "coin"}};
        for (const auto& [key, name] : files) {
            std::ifstream file(Fixture(name) + ".yaml");
            Engine().GetAssets().DefineTemplate(key, std::string(std::istreambuf_iterator<char>(file), {}));
        }
        // Written here and not in a file, because it holds the rig's absolute path.
        Engine().GetAssets().DefineTemplate("figure", "Skeleton: {rig: '" + Fixture("rig") + "'}");
    }

    // Can be called again after TearDownShop, and then the refs point at the new parts. The
    // customers are not added here but taken from the racks, so the racks come first.
    void BuildShop() {
        auto& view = GetWorld().AddComponent<WorldView>();
        shop = view.templateObjTransform = Engine().Instantiate("shop");
        racks = view.AddComponent<BagRackComponentViewComponent>();
        Racks::Load(*racks, shop).GetResult();
        customers = racks->Require<BagRackCustomerGroupComponentView>();
        counter = view.AddComponent<CashierCounterView>();
        CashierCounterViewSystem::Load(*counter, shop).GetResult();
        carts = view.AddComponent<MineCarComponentViewComponent>();
        Carts::Load(*carts, shop, true);
        // Hangs from the line's view and not from the world's, so TearDownShop has two views to
        // remove.
        conveyor = GetLine(1).AddComponent<ProductionLineView>().AddComponent<ConveyorViewComponent>();
        ConveyorViewComponentSystem::Load(*conveyor, shop, "conveyor").GetResult();
    }

    void OpenShop() {
        // CloseCollider takes the barrier away; until then carts are held in front of it.
        ConveyorViewComponentSystem::CloseCollider(*conveyor);
        Racks::Start(*racks);
        Customers::Start(*customers);
    }

    void TearDownShop() {
        GetLine(1).RemoveComponent<ProductionLineView>();
        GetWorld().RemoveComponent<WorldView>();
    }

    // The holder owns the item and decides how long it lives; the parent is where its view hangs.
    // The producer decides which place on the racks it goes to.
    static Item& MakeItem(Entity& holder, Handle<SceneObject> parent, int producerId) {
        Item& item = holder.AddChild<Item>(1);
        item.parentProducer = GetProducer(producerId);
        ItemViewSystem::Load(item.AddComponent<ItemView>(), parent).GetResult();
        return item;
    }

    Ref<MineCarViewComponent> SendEmptyCart() {
        const auto cart = Carts::GetACar(*carts, Carts::LoadACar(*carts).GetResult());
        MineCarViewComponentSystem::EnableSimulate(*cart);
        return cart;
    }

    Ref<Item> SendItem(int producerId = 1) {
        MineCarViewComponent& cart = *SendEmptyCart();
        // The item starts as a child of the cart, so it goes with the cart if that is removed
        // before reaching the rack.
        cart.item = MakeItem(cart, cart.ItemPoint, producerId);
        MineCarViewComponentSystem::SetItem(cart, *cart.item);
        return cart.item;
    }

    // Puts an item straight on the rack, without cart or conveyor.
    Ref<Item> Stock() {
        Item& item = MakeItem(*racks, shop, 1);
        WeaponRackViewComponentSystem::AddNewItem(Rack(), item);
        return item;
    }

    [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition) {
        // At most 160 frames of an eighth, or 20 seconds. The condition is tested before each
        // frame, so the wait ends on the frame that meets it.
        for (int frame = 0; frame < 20 * 8 && !condition(); ++frame) Wait(0.125);
        return condition();
    }

    BagRackComponentView& Rack() { return *racks->weaponRackViewDict.at(1); }
    BagRackPointComponentView& SecondPlace() { return *Rack().pointDict.at(1); }
    // Entry 0 is whoever waits at the moment; the next customer takes it over when this one sets
    // off.
    Ref<BagRackCustomerComponentView> WaitingCustomer() { return customers->customerViewComponents.at(0); }
    static SceneObject& ObjectOf(const Ref<Item>& item) { return *item->Require<ItemView>().templateObjTransform; }

    // One mark for each heap in order, # for shown, so "#..." is the first of four.
    std::string ShownHeaps() {
        std::string shown;
        for (const auto& heap : counter->progress) shown += heap->IsActiveInHierarchy() ? '#' : '.';
        return shown;
    }

    Handle<SceneObject> shop;
    Ref<BagRackComponentViewComponent> racks;
    Ref<BagRackCustomerGroupComponentView> customers;
    Ref<CashierCounterView> counter;
    Ref<MineCarComponentViewComponent> carts;
    Ref<ConveyorViewComponent> conveyor;
};

TEST_F(RacksTest, AnItemGoesFromTheConveyorToTheRackToACustomerWhoPaysAndLeaves) {
    OpenShop();
    const auto customer = WaitingCustomer();
    EXPECT_EQ(customer->wantedCount, 1) << "while there is only one truck";
    const Ref<Item> item = SendItem();
    // Read now, because the item is gone by the end of the test.
    const double price = ItemSystem::OnSale(*item);

    ASSERT_TRUE(WaitUntil([&] { return carts->mineCarDict.empty(); }));
    EXPECT_EQ(item->GetParent(), &SecondPlace());
    EXPECT_TRUE(GameStatsOf(Scene()).hasPutBagsOnTheShelf);
    // The item belongs to the place before it has flown there; half a second brings it to its
    // spot.
    Wait(0.5);
    EXPECT_EQ(ObjectOf(item).Position().XY(), Vec2(3, 4));
    EXPECT_NE(WaitingCustomer(), customer) << "the next one appears as this one sets off";

    ASSERT_TRUE(WaitUntil([&] { return item->GetParent() == customer.Get(); }));
    EXPECT_NEAR(customer->templateObjTransform->Position().y, 3, 0.4);
    EXPECT_NE(customer->Require<SkeletonViewComponent>().skeletonAnimation->Attachment("food1"), nullptr);

    // saleValue drops to zero when he pays and the sum floats up, but the world's money follows
    // when the coin lands, between 0.75 and 1 second later.
    ASSERT_TRUE(WaitUntil([&] { return customer->saleValue == 0; }));
    EXPECT_THAT(Engine().GetScene().Find("3DCanvas")->GetInChildren<engine::Text>()->GetText(),
                testing::HasSubstr("+"));
    Wait(0.75);
    EXPECT_EQ(GetWorld().saleMoney, 0) << "the coin is still in the air";
    Wait(0.25);
    EXPECT_GT(price, 0);
    EXPECT_EQ(GetWorld().saleMoney, price);
    EXPECT_EQ(ShownHeaps(), "#...");

    ASSERT_TRUE(WaitUntil([&] { return !customer; }));
    EXPECT_FALSE(item);
    EXPECT_EQ(customers->customerViewComponentList.size(), 1);
}

TEST_F(RacksTest, TheShopCanBeDisposedClearedOrQuitAtAnyMomentOfASale) {
    // SetUp's shop is removed first, so that the count is that of a town without one.
    TearDownShop();
    const std::size_t entities = Root::Instance().AllEntities().size();
    // Stops the sale an eighth of a second later in each run, from 0 up to 8.875 seconds. Even
    // runs dispose of the shop as it stands; odd ones clear it first and let the game go on for a
    // second.
    for (int frames = 0; frames < 72; ++frames) {
        SCOPED_TRACE(frames);
        BuildShop();
        OpenShop();
        SendItem();
        Wait(frames / 8.0);
        const double paid = GetWorld().saleMoney;
        if (frames % 2 == 1) {
            Carts::RemoveAllCar(*carts);
            Customers::Clear(*customers);
            Racks::Clear(*racks);
            Wait(1);
        }
        TearDownShop();
        // Longer than a coin's flight, so money still in the air when the shop went would show up
        // in the sum.
        Wait(2.5);
        // Compared with the sum before and not with zero, since earlier runs have added to it.
        ASSERT_EQ(GetWorld().saleMoney, paid);
        ASSERT_EQ(Root::Instance().AllEntities().size(), entities);
    }
    EXPECT_GT(GetWorld().saleMoney, 0) << "the later runs got as far as paying";

    BuildShop();
    OpenShop();
    Stock();
    // One item is on the rack and one comes by cart, and the game quits with the shop still
    // standing.
    SendItem();
    Wait(3);
    Quit();
}

TEST_F(RacksTest, TheBarrierHoldsACartAndARackThatIsNotStartedLetsItPass) {
    // OpenShop is left out. Held at the barrier, the cart stays left of -3; with the barrier gone
    // it passes 1, and since the racks are not started it stocks nothing.
    const Ref<Item> item = SendItem();
    Wait(3);
    EXPECT_LT(ObjectOf(item).Position().x, -3);
    ConveyorViewComponentSystem::CloseCollider(*conveyor);
    Wait(4);
    EXPECT_GT(ObjectOf(item).Position().x, 1);
    EXPECT_FALSE(GameStatsOf(Scene()).hasPutBagsOnTheShelf);

    Carts::RemoveAllCar(*carts);
    EXPECT_FALSE(item);
}

TEST_F(RacksTest, AnEmptyCartAndAnItemWithNoPlaceStockNothing) {
    Open(2);
    OpenShop();
    SendEmptyCart();
    ASSERT_TRUE(WaitUntil([&] { return carts->mineCarDict.empty(); }));
    // Truck 2 names a third place on a rack of two. Its item ends up under the rack's own object
    // and is not counted.
    const Ref<Item> item = SendItem(2);
    ASSERT_TRUE(WaitUntil([&] { return carts->mineCarDict.empty(); }));
    EXPECT_EQ(ObjectOf(item).Parent(), Rack().templateObjTransform);
    EXPECT_EQ(Racks::GetTotalItemCount(*racks), 0);
}

TEST_F(RacksTest, APlaceShowsThreeArrivalsAndFourAfterASale) {
    std::vector<Ref<Item>> items;
    const auto shown = [&] {
        std::string marks;
        for (const auto& item : items) marks += ObjectOf(item).IsActiveSelf() ? '#' : '.';
        return marks;
    };
    for (int i = 0; i < 6; ++i) items.push_back(Stock());
    Wait(0.5);
    EXPECT_EQ(shown(), "###...");

    // Six arrivals showed three. A sale shows the place anew with up to four, so of the five left
    // the first four appear.
    EXPECT_EQ(BagRackPointViewSystem::SaleItem(SecondPlace()).item, items.front());
    items.erase(items.begin());
    EXPECT_EQ(shown(), "####.");
    // The new second item has moved up to the second spot: the first is at 3, this one 0.6
    // further.
    EXPECT_NEAR(ObjectOf(items[1]).Position().x, 3.6, 1e-4);

    // An item disposed of on the shelf is passed over: four of the five are left, and the next
    // sale takes the one behind it.
    items[0]->Dispose();
    EXPECT_EQ(Racks::GetTotalItemCount(*racks), 4);
    EXPECT_EQ(BagRackPointViewSystem::SaleItem(SecondPlace()).item, items[1]);
}

TEST_F(RacksTest, ACustomerWaitsForAllItWantsAndOneWhoFindsNothingPaysNothing) {
    Open(2);
    OpenShop();
    const auto first = WaitingCustomer();
    const double price = ItemSystem::OnSale(*Stock());
    // One item of the two he wants is there, so he stays.
    Wait(2);
    EXPECT_EQ(WaitingCustomer(), first);

    Stock();
    Stock();
    Wait(0.5);
    const auto second = WaitingCustomer();
    EXPECT_EQ(customers->customerViewComponentList.size(), 2) << "the third item landed within the pause";
    ASSERT_TRUE(WaitUntil([&] { return !first; }));
    // Two items bought together make one sale: the counter grows by two, saleTimes by one.
    EXPECT_EQ(GetWorld().saleMoney, 2 * price);
    EXPECT_EQ(counter->moneyCount, 2);

    // The second customer is sent off with the racks empty. He still leaves in the end, but no
    // sale is added.
    Racks::Clear(*racks);
    Customers::StartNextCustomer(*customers);
    ASSERT_TRUE(WaitUntil([&] { return !second; }));
    EXPECT_EQ(GetWorld().saleTimes, 1);
}

TEST_F(RacksTest, TheCounterShowsTheHeapsForItsCount) {
    // The rows stand at the borders: 1 to 5 shows the first heap, 6 to 10 the second, from 11 the
    // third, and from 31 the fourth joins it.
    const std::pair<int, const char*> cases[]{{0, "...."},  {1, "#..."},  {5, "#..."},  {6, ".#.."},
                                              {10, ".#.."}, {11, "..#."}, {30, "..#."}, {31, "..##"}};
    for (const auto& [count, heaps] : cases) {
        // AddCount takes a difference: to go from 1 to 5 it is given 4.
        CashierCounterViewSystem::AddCount(*counter, count - counter->moneyCount);
        EXPECT_EQ(ShownHeaps(), heaps) << count;
    }
}

TEST_F(RacksTest, ClearingTheCounterFliesItsHeapToTheBarAndPaysNothing) {
    Windows().ShowWindow<UICurrencyBar>().GetResult();
    CashierCounterViewSystem::AddCount(*counter, 7);
    const double money = Player().Money();

    CashierCounterViewSystem::ClearCount(*counter);
    EXPECT_EQ(ShownHeaps(), "....");
    // Ten pieces fly for a count of 7, and they are gone within 1.5 seconds.
    EXPECT_EQ(Windows().OtherRoot->ChildCount(), 10);
    Wait(1.5);
    EXPECT_EQ(Windows().OtherRoot->ChildCount(), 0);
    EXPECT_EQ(Player().Money(), money);
}

TEST_F(RacksTest, OnlyACartThatSetsOffAtDoubleSpeedLeavesATrail) {
    // This cart is on its way before the boost begins, and must stay without a trail while the
    // boost runs.
    SendEmptyCart();
    SideBarAdSystem::ClaimAdReward(
        *SideBarAdComponentSystem::GetChild(Scene().Require<SideBarAdComponent>(), ESideBarAdType::DoubleSpeed));
    Wait(1);
    EXPECT_FALSE(Engine().GetScene().Find("GhostRoot"));
    SendEmptyCart();
    Wait(0.25);
    EXPECT_LT(Engine().GetScene().Find("GhostRoot")->Child(0).LocalScale().x, 0);
}

}  // namespace
}  // namespace game
