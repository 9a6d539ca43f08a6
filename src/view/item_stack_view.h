// A pile of dishes, on a counter or in somebody's hands. The oldest lies at the bottom and is taken first.
#pragma once

#include <deque>
#include <vector>

#include "core/entity/entity.h"
#include "core/tasks/ko_task.h"
#include "core/util/scene_extensions.h"

namespace engine {
struct Sprite;
}

namespace game {

struct Item;

// A component of a ProducerView or a PeopleView. The items are its children. Nothing stops it at its capacity.
struct ItemStackComponentView final : Entity {
    void Destroy();
    [[nodiscard]] static int sortLayer();

    int xMaxCount = 0;  // items a layer; the layers count for the capacity alone
    int yMaxCount = 0;
    int hideIndex = 5;  // the highest slot that is ever shown
    float yOffset = 0.3f;
    Vec3 posOffset{0, 1, 0};
    Handle<SceneObject> itemRoot;
    Handle<SceneObject> hiddenRoot;  // switched off: a frame never visits the hidden items under it, however many
    std::deque<Ref<Item>> itemList;  // oldest first; an item that is disposed from outside keeps its place
    std::vector<Handle<SceneObject>> itemStackTransformList;
};

namespace ItemStackViewComponentSystem {

void Load(ItemStackComponentView& self, Handle<SceneObject> itemRoot);
void SetMaxCount(ItemStackComponentView& self, int perLayer, int layers);

[[nodiscard]] inline int GetCount(const ItemStackComponentView& self) { return static_cast<int>(self.itemList.size()); }
[[nodiscard]] inline int GetMaxCount(const ItemStackComponentView& self) { return self.xMaxCount * self.yMaxCount; }
[[nodiscard]] inline int GetLeftCount(const ItemStackComponentView& self) { return GetMaxCount(self) - GetCount(self); }
[[nodiscard]] inline bool IsMaxCount(const ItemStackComponentView& self) { return GetLeftCount(self) <= 0; }

// The item counts at once, and can be taken while it still flies. Both end when it has landed.
KoTask<> AddItem(ItemStackComponentView& self, Item& item);
KoTask<> MoveToNewPosition(ItemStackComponentView& self, Item& item);
// Takes the oldest; the others drop by a slot.
Ref<Item> TakeTopItem(ItemStackComponentView& self);
// Takes the oldest, and leaves the others where they are.
Ref<Item> TakBottomItem(ItemStackComponentView& self);
void ShowPeekItem(ItemStackComponentView& self);
// The newest and the oldest.
[[nodiscard]] Ref<Item> GetTopItem(const ItemStackComponentView& self);
[[nodiscard]] Ref<Item> GetBottomItem(const ItemStackComponentView& self);

void ChangeItemsSpriteAndPrice(const ItemStackComponentView& self, int itemId, const engine::Sprite* sprite,
                               double price);
void ClearItems(ItemStackComponentView& self);

}  // namespace ItemStackViewComponentSystem
}  // namespace game
