/*
 * Runs one customer's visit as a chain of coroutines that share its fields. Load picks a look and
 * the number of items wanted. StartBuy then goes from one stocked place to another, collecting
 * items and adding up saleValue, and hands on to MoveToPay and MoveToExit, which disposes the
 * customer. Destroy cancels the walk and the waits, so these three test for disposal or
 * cancellation after theirs. The skeleton draws what is carried, so a change of rig means putting
 * the items back in its hands.
 */
#include "view/racks/bag_rack_customer.h"

#include <algorithm>

#include <fmt/core.h>

#include "client/skeleton_view.h"
#include "client/tween_wrap.h"
#include "config/config.h"
#include "core/assets/asset_management_helper.h"
#include "core/assets/game_object_pool_container.h"
#include "core/tasks/ko_task_helper.h"
#include "core/time/time_scale_component.h"
#include "core/util/random_generator.h"
#include "engine/animation/skeleton.h"
#include "engine/animation/tween.h"
#include "model/economy/numerical_calculation.h"
#include "model/world/item.h"
#include "model/world/production_line.h"
#include "model/world/world_component.h"
#include "view/item_view.h"
#include "view/money_text.h"
#include "view/racks/bag_rack_customer_group.h"
#include "view/racks/bag_rack_view.h"
#include "view/racks/cashier_counter_view.h"
#include "view/world_view.h"

namespace game {
namespace {

constexpr const char* kLookKey = "客人{0}";
constexpr int kLooks = 3;
constexpr const char* kHands = "物品放置点";
constexpr const char* kFigure = "Root";
constexpr const char* kWalkAwayAnimation = "走路背面";

constexpr Vec3 kInFrontOfPlace{0, -0.8f, 0};
constexpr float kItemSpacing = 0.3f;
constexpr float kTakeSeconds = 0.3f;
// The coin's flight in seconds for the tween, and below in milliseconds for the wait before the
// payment. Change both together, or the money is added before or after the coin lands.
constexpr float kCoinSeconds = 0.9f;
constexpr std::int64_t kCoinMilliseconds = 900;
constexpr std::int64_t kPayMilliseconds = 400;

using Customer = BagRackCustomerComponentView;

BagRackCustomerGroupComponentView& GroupOf(const Customer& self) {
    return self.RequireParent<BagRackCustomerGroupComponentView>();
}

Vec3 PayPoint(const Customer& self) { return GroupOf(self).customPayPoint->Position(); }

SkeletonViewComponent& SkeletonOf(const Customer& self) { return self.Require<SkeletonViewComponent>(); }

// The key is taken by value, because a coroutine keeps its own parameters while suspended but not
// what a reference points to. An empty key gives null, which leaves the rig as it is.
KoTask<const engine::SkeletonData*> LoadRig(EntityScene& scene, std::string key) {
    if (key.empty()) co_return nullptr;
    co_return co_await AssetManagementHelper::LoadAssetAsync<engine::SkeletonData>(scene, key);
}

// Empties the hands. Without a rig for that side the figure keeps the one it has.
void TurnTo(const Customer& self, const engine::SkeletonData* rig) {
    if (rig) SkeletonOf(self).skeletonAnimation->SetData(*rig);
}

KoTask<> CarryTo(Customer& self, Vec3 end) {
    BagRackCustomerComponentViewSystem::PlayWalkTakeThing(self);
    co_await BagRackCustomerComponentViewSystem::MoveTo(self, end, false);
}

}  // namespace

void BagRackCustomerComponentView::Destroy() {
    GameObjectPoolContainerSystem::Recycle(ScenePool(), templateObjTransform);
    for (const auto& token : {cancellationToken1, cancellationToken2, cancellationToken3, cancellationToken4}) {
        token.Cancel();
    }
    itemList.clear();
}

const DocPeople& BagRackCustomerComponentView::DocData() const { return Config().TbPeople.Get(configId); }

std::string_view BagRackCustomerComponentView::TakeThingWalk() { return Config().TbPeopleConfig.WalkTake; }
std::string_view BagRackCustomerComponentView::Walk() { return Config().TbPeopleConfig.Walk; }
std::string_view BagRackCustomerComponentView::Idle() { return Config().TbPeopleConfig.Idle; }

namespace BagRackCustomerComponentViewSystem {

// The range is read here, so the wish depends on the producers unlocked when the customer is
// created, not when it sets off. PlayBack comes last, as it needs the skeleton and the back rig.
KoTask<> Load(Customer& self, Handle<SceneObject> parent) {
    RefreshWantedCountRange(self);
    self.wantedCount = RandomGenerator::RandomNumber(self.wantedCountRangeMin, self.wantedCountRangeMax + 1);

    const std::string look = fmt::format(kLookKey, RandomGenerator::RandomNumber(1, kLooks + 1));
    self.templateObjTransform = co_await GameObjectPoolContainerSystem::FetchAsync(ScenePool(), look, parent);
    self.itemPlacePoint = self.templateObjTransform->Find(kHands);

    co_await SkeletonViewComponentSystem::Load(self.AddComponent<SkeletonViewComponent>(),
                                               self.templateObjTransform->Find(kFigure));
    const PeopleConfig& people = Config().TbPeopleConfig;
    self.backSkeletonDataAsset = co_await LoadRig(self.DomainScene(), people.BackSkeletonDataAsset);
    self.frontSkeletonDataAsset = co_await LoadRig(self.DomainScene(), people.FrontSkeletonDataAsset);
    PlayBack(self);
}

void RefreshWantedCountRange(Customer& self) {
    const std::vector<int>& range = Config().TbCommonConfig.CustomerWantItemCountRange;
    const auto& lines = CurrentWorldOf(self)->Require<ProductionLineComponent>();
    // With fewer than two producers unlocked, one item is the most a customer wants. A configured
    // range of 2 to 4 then becomes 1 to 1, as the minimum is pulled down to the maximum.
    self.wantedCountRangeMax = ProductionLineComponentSystem::GetUnlockProducerCount(lines) < 2 ? 1 : range.at(1);
    self.wantedCountRangeMin = std::min(range.at(0), self.wantedCountRangeMax);
}

KoTask<> StartBuy(Customer& self) {
    while (self.wantedCount > 0) {
        const auto& racks = GroupOf(self).RequireParent<BagRackComponentViewComponent>();
        const auto place = WeaponRackComponentViewComponentSystem::GetRandomHasItemPoint(racks);
        // Racks that have run out end the shopping early: a customer that wanted 3 and got 2 goes
        // to pay for those 2.
        if (!place) break;

        const Vec3 arrivePoint = place->customerArrivePointTransform->Position();
        if (NeedGoAround(self, arrivePoint)) co_await CarryTo(self, PayPoint(self));
        if (self.IsDisposed()) co_return;
        PlayBack(self);
        co_await MoveTo(self, arrivePoint + kInFrontOfPlace, true);
        if (KoTaskHelper::IsCancel(self.cancellationToken1)) co_return;

        // A place that has been emptied meanwhile still counts as a purchase, of nothing.
        const auto sale = BagRackPointViewSystem::SaleItem(*place);
        AddItemToPlace(self, sale.item);
        self.saleValue += sale.price;
        ++self.saleCount;
        --self.wantedCount;
    }
    co_await MoveToPay(self);
}

// Takes the Ref by value, as the caller's sale is gone before the flight ends. The customer
// becomes the item's parent. If the item is disposed during the flight, the Ref turns null and
// nothing more is done.
KoVoid AddItemToPlace(Customer& self, Ref<Item> item) {
    if (!item) co_return;
    self.AddChild(*item);
    // Read before the item is added, so the first lands at 0 and the third at 0.3 * 2 = 0.6.
    const float height = kItemSpacing * static_cast<float>(self.itemList.size());
    self.itemList.push_back(item);

    SceneObject& object = *item->Require<ItemView>().templateObjTransform;
    object.SetParent(self.itemPlacePoint, true);
    engine::tween::LocalMove(object, {0, height, 0}, kTakeSeconds);
    engine::tween::Scale(object, engine::kUnitScale, kTakeSeconds);  // it lay turned round on the rack
    engine::tween::Rotate(object, 0, kTakeSeconds);

    co_await WaitScaled(ToMilliseconds(kTakeSeconds));
    if (!item) co_return;
    ItemViewSystem::SetItemActive(item->Require<ItemView>(), false);
    SetItems(self);
}

KoTask<> MoveToPay(Customer& self) {
    co_await CarryTo(self, PayPoint(self));
    if (self.IsDisposed()) co_return;
    // Taking the sum out and leaving 0 means that it is paid only once. Neither coroutine is
    // awaited, so the 400 ms pause below ends while the 900 ms coin is still in the air.
    if (const double owed = std::exchange(self.saleValue, 0); owed != 0) {
        ShowIncomeText(self, owed).Coroutine();
        ShowIncomeMoney(self, owed).Coroutine();
    }

    PlayBack(self);
    const auto token = self.cancellationToken4 = KoCancellationToken::Create();
    co_await WaitScaled(kPayMilliseconds, token);
    if (!KoTaskHelper::IsCancel(token)) co_await MoveToExit(self);
}

KoTask<> MoveToExit(Customer& self) {
    co_await CarryTo(self, GroupOf(self).customExitPoint->Position());
    if (self.IsDisposed()) co_return;
    // Leaves the group's list while the parent can still be found. The slots are cleared before
    // Dispose, because ClearItems counts them by itemList, which Destroy empties.
    WeaponRackCustomerGroupViewComponentSystem::RemoveChild(GroupOf(self), self);
    ActiveItems(self);
    ClearItems(self);
    self.Dispose();
}

KoTask<> ShowIncomeText(Customer& self, double value) {
    self.cancellationToken2 = KoCancellationToken::Create();
    co_await ShowMoneyText(self.DomainScene(), self.templateObjTransform->Position(), value, self.cancellationToken2);
}

// Holds the counter as a Ref across the flight: if it is gone by then, the count is skipped but
// the money is still added. A cancelled flight adds neither. The coin goes back to the pool in
// both cases.
KoTask<> ShowIncomeMoney(Customer& self, double value) {
    const Ref<CashierCounterView> counter = Checked(CurrentWorldViewOf(self)).Require<CashierCounterView>();
    const auto coin = co_await GameObjectPoolContainerSystem::FetchAsync(ScenePool(), GameObjectPoolPath::Money,
                                                                         self.templateObjTransform);
    engine::tween::Move(*coin, counter->cashierTransform->Position(), kCoinSeconds);

    const auto token = self.cancellationToken3 = KoCancellationToken::Create();
    co_await WaitScaled(kCoinMilliseconds, token);
    if (!KoTaskHelper::IsCancel(token)) {
        if (counter) CashierCounterViewSystem::AddCount(*counter, self.saleCount);
        WorldSystem::AddMoney(*CurrentWorldOf(self), value);
        self.saleCount = 0;
    }
    GameObjectPoolContainerSystem::Recycle(ScenePool(), coin);
}

KoTask<> MoveTo(Customer& self, Vec3 end, bool facingBack) {
    return MoveToWithSpeed(self, end, NumericalCalculationComponentProducerSystem::GetCustomerSpeed(), facingBack);
}

KoTask<> MoveToWithSpeed(Customer& self, Vec3 end, float speed, bool facingBack) {
    const Vec3 way = end - self.templateObjTransform->Position();
    // The two rigs are mirrored in opposite cases: for a walk to the right, with way.x = 2, the
    // front rig is flipped and the back rig is not. A walk straight up or down flips neither.
    SkeletonViewComponentSystem::FlipX(SkeletonOf(self), facingBack ? way.x < 0 : way.x > 0);
    self.cancellationToken1 = KoCancellationToken::Create();
    co_await TweenWrap::DoMoveWrap(self.templateObjTransform, end, engine::Length(way) / speed, engine::Ease::Linear,
                                   self.cancellationToken1);
}

// Negative when the directions from the pay point to the customer and to the end are more than a
// right angle apart. With the pay point at (0, 0) and the customer at (0, -3), an end at (0, 2)
// gives -6 and a detour, while (0, -1) gives 3 and none. A customer already at the pay point gets
// 0, so no detour.
bool NeedGoAround(const Customer& self, Vec3 end) {
    const Vec3 payPoint = PayPoint(self);
    return engine::Dot(payPoint - self.templateObjTransform->Position(), payPoint - end) < 0;
}

void PlayWalkTakeThing(const Customer& self) {
    TurnTo(self, self.frontSkeletonDataAsset);
    // Has to follow TurnTo, because a change of rig empties the hands.
    SetItems(self);
    PlayAnim(self, Customer::TakeThingWalk());
}

void PlayWalk(const Customer& self) {
    TurnTo(self, self.frontSkeletonDataAsset);
    PlayAnim(self, Customer::Walk());
}

void PlayBack(const Customer& self) {
    TurnTo(self, self.backSkeletonDataAsset);
    SetItems(self);
    PlayAnim(self, kWalkAwayAnimation);
}

void PlayAnim(const Customer& self, std::string_view name) {
    SkeletonViewComponentSystem::PlayAnim(SkeletonOf(self), name);
}

void SetAnimSpeed(const Customer& self, float speed) {
    SkeletonViewComponentSystem::SetAnimSpeed(SkeletonOf(self), speed);
}

void SetItems(const Customer& self) {
    int slot = 0;
    for (const Ref<Item>& item : self.itemList) {
        // Slots count from 1, and a disposed item still uses one up: with the second of three
        // gone, the others stay in slots 1 and 3.
        ++slot;
        if (item) SkeletonViewComponentSystem::SetItem(SkeletonOf(self), item->DocData().SpritePath, slot);
    }
}

void ClearItems(const Customer& self) {
    for (int slot = 1; slot <= std::ssize(self.itemList); ++slot) {
        SkeletonViewComponentSystem::ClearItem(SkeletonOf(self), slot);
    }
}

void ActiveItems(const Customer& self) {
    for (const Ref<Item>& item : self.itemList) {
        if (item) ItemViewSystem::SetItemActive(item->Require<ItemView>(), true);
    }
}

}  // namespace BagRackCustomerComponentViewSystem
}  // namespace game
