/*
 * Takes items from carts onto the racks and hands them out to customers. A cart that enters a
 * started rack's trigger gives up its item, which goes to the place that its producer's config
 * names and flies into the next slot. Once it has landed, the customer group is asked whether
 * someone can set off. Customers take the item at the front of a random stocked place through
 * SaleItem, and the rest move up. The lists hold Refs that turn null when an item is disposed
 * elsewhere, so counts skip these.
 */
#include "view/racks/bag_rack_view.h"

#include <algorithm>

#include <fmt/core.h>

#include "client/game_object_links.h"
#include "client/trigger_behaviours.h"
#include "config/rows/production.h"
#include "core/root.h"
#include "core/time/time_scale_component.h"
#include "core/util/random_generator.h"
#include "engine/animation/tween.h"
#include "engine/physics/collider.h"
#include "model/player/game_stats.h"
#include "model/world/item.h"
#include "model/world/producer.h"
#include "view/item_view.h"
#include "view/racks/bag_rack_customer_group.h"
#include "view/racks/mine_car_view.h"
#include "view/view_parts.h"

namespace game {
namespace {

constexpr const char* kRackArea = "武器架位置";
constexpr const char* kRackName = "武器架{0}";
constexpr const char* kArrivePoint = "客人到达点";
constexpr const char* kCartLayer = "运输传送带的物体";
constexpr float kFlightSeconds = 0.3f;
// Longer than the 300 ms flight, so the item lies in its slot before customers are told about it.
constexpr std::int64_t kLandingMilliseconds = 400;
constexpr Vec3 kTurnedRound{-1, 1, 1};

SceneObject& ObjectOf(const Item& item) { return *item.Require<ItemView>().templateObjTransform; }

// Slot 0 is the place itself. With posOffset (0, 1, 0) and yOffset 0.2, slot 3 lies 0.6 above it.
Vec3 SlotPosition(const BagRackPointComponentView& place, int slot) {
    return place.templateObjTransform->Position() + place.posOffset * static_cast<float>(slot) * place.yOffset;
}

// An item can be disposed from outside while it lies there.
void ForgetDisposedItems(BagRackPointComponentView& place) { std::erase(place.itemList, Ref<Item>()); }

// The config counts places from 1 and pointDict from 0, while rack numbers are used as they are: X
// = 1 and Y = 3 mean rack 1, key 2. A pair that matches nothing gives null.
Ref<BagRackPointComponentView> PlaceFor(const BagRackComponentViewComponent& racks, const DocProducer& producer) {
    const auto rack = racks.weaponRackViewDict.find(producer.BagRackPlacePointIndexX);
    if (rack == racks.weaponRackViewDict.end()) return nullptr;
    const auto place = rack->second->pointDict.find(producer.BagRackPlacePointIndexY - 1);
    return place == rack->second->pointDict.end() ? nullptr : place->second;
}

// Goes from the collider's object to its entity by id. An object without a link gives null, and so
// does an entity of another kind.
MineCarViewComponent* CartOf(const engine::Collider& collider) {
    const auto link = collider.Object().Get<GameObjectEntityIdComponent>();
    return link ? dynamic_cast<MineCarViewComponent*>(Root::Instance().Get(link->EntityInstanceId)) : nullptr;
}

}  // namespace

void BagRackPointComponentView::Destroy() { BagRackPointViewSystem::OnDestroy(*this); }

void BagRackComponentView::Destroy() {
    // The behaviour sits on the scene object and can outlast the rack, so a later collision must
    // not find the callback.
    if (triggerEnter2DBehaviour) triggerEnter2DBehaviour->TriggerEnterAction = nullptr;
}

namespace BagRackPointViewSystem {

void Load(BagRackPointComponentView& self, Handle<SceneObject> object) {
    self.templateObjTransform = object;
    self.customerArrivePointTransform = RequireChild(*object, kArrivePoint);
}

KoTask<> AddItem(BagRackPointComponentView& self, Item& item) {
    self.AddChild(item);
    self.itemList.emplace_back(item);
    // Counted with the new item already in the list, so its slot is count - 1: the first item gets
    // slot 0.
    const int count = GetCount(self);

    auto& view = item.Require<ItemView>();
    ItemViewSystem::SetItemActive(view, true);
    ItemViewSystem::SetPictureScale(view, 1);

    SceneObject& object = ObjectOf(item);
    object.SetParent(self.templateObjTransform, true);
    engine::tween::Scale(object, kTurnedRound, kFlightSeconds);
    engine::tween::Move(object, SlotPosition(self, count - 1), kFlightSeconds);
    engine::tween::Rotate(object, 0, kFlightSeconds);
    if (count > self.hideIndex) object.SetActive(false);

    self.cancellationToken3 = KoCancellationToken::Create();
    co_await WaitScaled(kLandingMilliseconds, self.cancellationToken3);
}

Sale SaleItem(BagRackPointComponentView& self) {
    // With the nulls gone, the front and the items in the loop below can be used without a check.
    // An empty place gives a sale without an item. The item sold stays the place's child until the
    // customer takes it over.
    ForgetDisposedItems(self);
    if (self.itemList.empty()) return {};
    const Sale sale{self.itemList.front(), ItemSystem::OnSale(*self.itemList.front())};
    self.itemList.pop_front();

    ShowPeekItem(self);
    for (int slot = 0; slot < std::ssize(self.itemList); ++slot) {
        SceneObject& object = ObjectOf(*self.itemList[slot]);
        // With hideIndex 4, slots 0 to 4 are set in place and shown. Items farther back stay
        // hidden where they are until they move up to slot 4.
        if (slot <= self.hideIndex) object.SetPosition(SlotPosition(self, slot));
        object.SetActive(slot <= self.hideIndex);
    }
    return sale;
}

void ShowPeekItem(const BagRackPointComponentView& self) {
    if (!self.itemList.empty() && self.itemList.front()) ObjectOf(*self.itemList.front()).SetActive(true);
}

int GetCount(const BagRackPointComponentView& self) {
    // Leaves disposed items in the list and only subtracts them: 5 entries with 2 nulls count as
    // 3.
    return static_cast<int>(std::ssize(self.itemList) - std::ranges::count(self.itemList, Ref<Item>()));
}

void Clear(BagRackPointComponentView& self) {
    for (const Ref<Item>& item : self.itemList) {
        if (item) item->Dispose();
    }
    OnDestroy(self);
}

void OnDestroy(BagRackPointComponentView& self) {
    self.itemList.clear();
    self.cancellationToken3.Cancel();
}

}  // namespace BagRackPointViewSystem

namespace WeaponRackViewComponentSystem {

void Load(BagRackComponentView& self, Handle<SceneObject> parent, std::string_view name) {
    self.templateObjTransform = RequireChild(*parent, name);
    SceneObject& object = *self.templateObjTransform;

    self.triggerEnter2DBehaviour = object.GetOrAdd<TriggerEnter2DBehaviour>();
    self.triggerEnter2DBehaviour->TargetLayerName = kCartLayer;
    self.triggerEnter2DBehaviour->TriggerEnterAction =
        [rack = Ref<BagRackComponentView>(self)](engine::Collider& collider) { TriggerEnterAction(*rack, collider); };

    // The order of the children in the scene gives the keys that PlaceFor looks up, so moving one
    // changes which producer fills it. Each child needs an arrive point of its own.
    for (int index = 0; index < object.ChildCount(); ++index) {
        auto& place = self.AddChild<BagRackPointComponentView>();
        BagRackPointViewSystem::Load(place, object.Child(index));
        self.pointDict.emplace(index, place);
    }
}

void Clear(BagRackComponentView& self) {
    self.isStart = false;
    for (const auto& [index, place] : self.pointDict) BagRackPointViewSystem::Clear(*place);
}

void TriggerEnterAction(BagRackComponentView& self, const engine::Collider& collider) {
    // A cart that comes while the rack is stopped is left alone, with its item still on it.
    MineCarViewComponent* cart = self.isStart ? CartOf(collider) : nullptr;
    if (!cart) return;
    GameStatsOf(self).hasPutBagsOnTheShelf = true;

    if (const Ref<Item> item = std::exchange(cart->item, nullptr)) {
        // One for which there is no place must not go down with the cart.
        if (item->GetParent() == cart) self.AddChild(*item);
        AddNewItem(self, *item);
        ObjectOf(*item).SetParent(self.templateObjTransform, true);
    }
    MineCarComponentViewComponentSystem::RemoveACar(cart->RequireParent<MineCarComponentViewComponent>(),
                                                    cart->InstanceId());
}

KoVoid AddNewItem(BagRackComponentView& self, Item& item) {
    if (item.GetComponent<RareItemComponent>()) ItemViewSystem::ControlRareInfo(item.Require<ItemView>(), false);

    const Ref<BagRackComponentViewComponent> racks = self.RequireParent<BagRackComponentViewComponent>();
    const auto place = PlaceFor(*racks, item.parentProducer->DocData());
    // Without a place the item stays with the rack that took it off the cart, and the customers
    // are not checked.
    if (!place) co_return;
    co_await BagRackPointViewSystem::AddItem(*place, item);

    auto* customers = racks ? racks->GetComponent<BagRackCustomerGroupComponentView>() : nullptr;
    if (customers) WeaponRackCustomerGroupViewComponentSystem::CheckNextCustomerStart(*customers);
}

int GetItemCount(const BagRackComponentView& self) {
    int count = 0;
    for (const auto& [index, place] : self.pointDict) count += BagRackPointViewSystem::GetCount(*place);
    return count;
}

}  // namespace WeaponRackViewComponentSystem

namespace WeaponRackComponentViewComponentSystem {

KoTask<> Load(BagRackComponentViewComponent& self, Handle<SceneObject> parent) {
    self.templateObjTransform = RequireChild(*parent, kRackArea);
    // Makes rack 1 only. An item whose producer names another rack finds no place unless NewChild
    // has added that rack.
    NewChild(self, 1);
    WeaponRackCustomerGroupViewComponentSystem::Load(self.AddComponent<BagRackCustomerGroupComponentView>(), parent);
    co_return;
}

void NewChild(BagRackComponentViewComponent& self, int index) {
    auto& rack = self.AddChild<BagRackComponentView>();
    WeaponRackViewComponentSystem::Load(rack, self.templateObjTransform, fmt::format(kRackName, index));
    self.weaponRackViewDict.emplace(index, rack);
}

void Start(const BagRackComponentViewComponent& self) {
    for (const auto& [index, rack] : self.weaponRackViewDict) WeaponRackViewComponentSystem::Start(*rack);
}

void Clear(const BagRackComponentViewComponent& self) {
    for (const auto& [index, rack] : self.weaponRackViewDict) WeaponRackViewComponentSystem::Clear(*rack);
}

Ref<BagRackPointComponentView> GetRandomHasItemPoint(const BagRackComponentViewComponent& self) {
    std::vector<Ref<BagRackPointComponentView>> stocked;
    for (const auto& [rackIndex, rack] : self.weaponRackViewDict) {
        for (const auto& [placeIndex, place] : rack->pointDict) {
            // Each stocked place goes in once, whatever it holds, so one with 5 items gets no more
            // entries than one with a single item.
            if (BagRackPointViewSystem::HasItem(*place)) stocked.push_back(place);
        }
    }
    return stocked.empty() ? nullptr : RandomGenerator::RandomArray(stocked);
}

int GetTotalItemCount(const BagRackComponentViewComponent& self) {
    int count = 0;
    for (const auto& [index, rack] : self.weaponRackViewDict) {
        count += WeaponRackViewComponentSystem::GetItemCount(*rack);
    }
    return count;
}

}  // namespace WeaponRackComponentViewComponentSystem
}  // namespace game
