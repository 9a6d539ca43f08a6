/*
 * Shows a pile of items that is used up in the order it was filled. AddItem appends to itemList
 * and flies the item to its slot, and the take methods remove from the front. A slot number
 * decides both position and drawing order, and hideIndex limits how many slots are shown; further
 * items wait under an inactive object. Load must supply itemRoot before anything is laid out. The
 * stack is the items' parent and disposes those still listed when it is cleared or destroyed.
 */
#include "view/item_stack_view.h"

#include <algorithm>

#include "config/config.h"
#include "core/time/time_scale_component.h"
#include "engine/animation/tween.h"
#include "engine/draw/renderer.h"
#include "engine/scene/scene.h"
#include "model/world/item.h"
#include "view/item_view.h"

namespace game {

void ItemStackComponentView::Destroy() {
    ItemStackViewComponentSystem::ClearItems(*this);
    itemStackTransformList.clear();
}

int ItemStackComponentView::sortLayer() { return Config().TbProducerConfig.ItemSortLayer; }

namespace ItemStackViewComponentSystem {
namespace {

constexpr float kFlightSeconds = 0.3f;

Vec3 SlotPosition(const ItemStackComponentView& self, int slot) {
    // With a yOffset of 0.5, slot 3 lies 1.5 times posOffset away from the root, and slot 0 on the
    // root itself.
    return self.itemRoot->Position() + self.posOffset * (self.yOffset * static_cast<float>(slot));
}

void SortInto(const ItemView& view, int slot) {
    view.sortingGroup->sortingOrder = slot + ItemStackComponentView::sortLayer();
}

void SetShown(ItemStackComponentView& self, const Item& item, bool isShown) {
    // Created when an item is first hidden, so a stack that stays low never needs it.
    if (!isShown && !self.hiddenRoot) {
        self.hiddenRoot = self.itemRoot->OwningScene().Create("Hidden");
        self.hiddenRoot->SetActive(false);
        self.hiddenRoot->SetParent(self.itemRoot, false);
    }
    SceneObject& object = *item.Require<ItemView>().templateObjTransform;
    const Handle<SceneObject> parent = isShown ? self.itemRoot : self.hiddenRoot;
    if (object.Parent() != parent) object.SetParent(parent, true);
    object.SetActive(isShown);
}

// Those above the shown slots are hidden already, or hide themselves as they land.
void LayOut(ItemStackComponentView& self) {
    // With a hideIndex of 4, seven items fill slots 0 to 4, and three items fill slots 0 to 2.
    for (int slot = 0; slot < std::min(GetCount(self), self.hideIndex + 1); ++slot) {
        const Ref<Item> item = self.itemList[slot];
        // An item disposed elsewhere leaves an empty reference, whose slot stays vacant.
        if (!item) continue;
        SetShown(self, *item, true);
        const auto& view = item->Require<ItemView>();
        view.templateObjTransform->SetPosition(SlotPosition(self, slot));
        SortInto(view, slot);
    }
}

}  // namespace

void Load(ItemStackComponentView& self, Handle<SceneObject> itemRoot) {
    self.itemRoot = itemRoot;
    if (itemRoot) self.itemStackTransformList = itemRoot->ChildSnapshot();
}

void SetMaxCount(ItemStackComponentView& self, int perLayer, int layers) {
    self.xMaxCount = perLayer;
    self.yMaxCount = layers;
}

KoTask<> AddItem(ItemStackComponentView& self, Item& item) {
    self.AddChild(item);
    // Listed before the flight begins, because the slot is worked out from the count including
    // this item.
    self.itemList.emplace_back(item);
    return MoveToNewPosition(self, item);
}

KoTask<> MoveToNewPosition(ItemStackComponentView& self, Item& item) {
    // Without a root the item is still owned and listed, but nothing is drawn or awaited.
    if (!self.itemRoot) co_return;
    const auto& view = item.Require<ItemView>();
    // With a hideIndex of 4, the third item flies to slot 2, while the ninth flies to slot 4 like
    // every other one beyond the limit.
    const int slot = std::min(self.hideIndex, GetCount(self) - 1);
    ItemViewSystem::SetItemActive(view, true);
    ItemViewSystem::SetPictureScale(view, 1);
    SortInto(view, slot);

    SceneObject& object = *view.templateObjTransform;
    object.SetParent(self.itemRoot, true);
    // The three tweens last equally long and run together, so the single wait below covers them
    // all.
    engine::tween::Scale(object, engine::kUnitScale, kFlightSeconds);
    engine::tween::Move(object, SlotPosition(self, slot), kFlightSeconds);
    engine::tween::Rotate(object, 0, kFlightSeconds);
    co_await WaitScaled(ToMilliseconds(kFlightSeconds));

    // It may have been sold, or disposed, in flight.
    if (item.GetParent() == &self) SetShown(self, item, GetCount(self) <= self.hideIndex);
}

Ref<Item> TakeTopItem(ItemStackComponentView& self) {
    // This takes the front of the list, the same item as TakBottomItem. The difference is the
    // layout afterwards, which moves the rest down a slot and brings a hidden item into view.
    const Ref<Item> oldest = TakBottomItem(self);
    LayOut(self);
    return oldest;
}

Ref<Item> TakBottomItem(ItemStackComponentView& self) {
    const Ref<Item> oldest = GetBottomItem(self);
    // Only the list entry goes: the item is neither disposed nor given another parent here. An
    // empty list yields null.
    if (!self.itemList.empty()) self.itemList.pop_front();
    return oldest;
}

void ShowPeekItem(ItemStackComponentView& self) {
    // Reveals the next item to be taken without moving the others.
    if (const Ref<Item> oldest = GetBottomItem(self)) SetShown(self, *oldest, true);
}

Ref<Item> GetTopItem(const ItemStackComponentView& self) {
    return self.itemList.empty() ? nullptr : self.itemList.back();
}

Ref<Item> GetBottomItem(const ItemStackComponentView& self) {
    return self.itemList.empty() ? nullptr : self.itemList.front();
}

void ChangeItemsSpriteAndPrice(const ItemStackComponentView& self, int itemId, const engine::Sprite* sprite,
                               double price) {
    for (const Ref<Item>& item : self.itemList) {
        if (!item) continue;
        // The item's data and its picture change together, so a sale and the display agree.
        item->configId = itemId;
        item->price = price;
        ItemViewSystem::ChangeItemSprite(item->Require<ItemView>(), sprite);
    }
}

void ClearItems(ItemStackComponentView& self) {
    // The list is already empty while the items are disposed, so nothing can reach a half-cleared
    // stack through it.
    for (const Ref<Item>& item : std::exchange(self.itemList, {})) {
        if (item) item->Dispose();
    }
}

}  // namespace ItemStackViewComponentSystem
}  // namespace game
