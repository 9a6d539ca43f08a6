// Racks, on whose places delivered items wait for the rack customers. The town has none at present.
#pragma once

#include <deque>
#include <map>
#include <string_view>

#include "core/entity/entity.h"
#include "core/tasks/ko_cancellation_token.h"
#include "core/tasks/ko_task.h"
#include "core/util/scene_extensions.h"

namespace engine {
class Collider;
}

namespace game {

struct Item;
class TriggerEnter2DBehaviour;

// One place on a rack. The items that lie there are its children.
struct BagRackPointComponentView final : Entity {
    void Destroy();

    Handle<SceneObject> templateObjTransform;
    Handle<SceneObject> customerArrivePointTransform;
    std::deque<Ref<Item>> itemList;          // oldest first
    KoCancellationToken cancellationToken3;  // the latest item's landing
    Vec3 posOffset{2, 1, 0};                 // the direction in which the items line up
    float yOffset = 0.3f;                    // and the share of it between two
    int hideIndex = 3;                       // an arrival sees this many shown at most, a sale one more
};

// One rack. Its children are its places.
struct BagRackComponentView final : Entity {
    void Destroy();

    bool isStart = false;  // takes deliveries
    Handle<SceneObject> templateObjTransform;
    Handle<TriggerEnter2DBehaviour> triggerEnter2DBehaviour;
    std::map<int, Ref<BagRackPointComponentView>> pointDict;  // from 0
};

// A component of a WorldView. Its children are the racks, and it carries their customers as a component.
struct BagRackComponentViewComponent final : Entity {
    Handle<SceneObject> templateObjTransform;
    std::map<int, Ref<BagRackComponentView>> weaponRackViewDict;  // from 1
};

namespace BagRackPointViewSystem {

struct Sale {
    Ref<Item> item;  // empty from an empty place
    double price = 0;
};

void Load(BagRackPointComponentView& self, Handle<SceneObject> object);

// Ends once the item has landed.
KoTask<> AddItem(BagRackPointComponentView& self, Item& item);
// Gives up the oldest item, and the rest move up. The caller becomes its parent.
Sale SaleItem(BagRackPointComponentView& self);
void ShowPeekItem(const BagRackPointComponentView& self);

[[nodiscard]] int GetCount(const BagRackPointComponentView& self);
[[nodiscard]] inline bool HasItem(const BagRackPointComponentView& self) { return GetCount(self) > 0; }

// Clear disposes the items; OnDestroy only forgets them.
void Clear(BagRackPointComponentView& self);
void OnDestroy(BagRackPointComponentView& self);

}  // namespace BagRackPointViewSystem

namespace WeaponRackViewComponentSystem {

void Load(BagRackComponentView& self, Handle<SceneObject> parent, std::string_view name);
inline void Start(BagRackComponentView& self) { self.isStart = true; }
void Clear(BagRackComponentView& self);

// Unloads and removes the delivery cart that the collider belongs to, if it belongs to one.
void TriggerEnterAction(BagRackComponentView& self, const engine::Collider& collider);
// Sends the item to the place that its producer's row names, on whichever rack that is.
KoVoid AddNewItem(BagRackComponentView& self, Item& item);
[[nodiscard]] int GetItemCount(const BagRackComponentView& self);

}  // namespace WeaponRackViewComponentSystem

namespace WeaponRackComponentViewComponentSystem {

// `parent` holds the rack area and the customers' points.
KoTask<> Load(BagRackComponentViewComponent& self, Handle<SceneObject> parent);
void NewChild(BagRackComponentViewComponent& self, int index);
void Start(const BagRackComponentViewComponent& self);
void Clear(const BagRackComponentViewComponent& self);

// Empty when no place holds an item.
[[nodiscard]] Ref<BagRackPointComponentView> GetRandomHasItemPoint(const BagRackComponentViewComponent& self);
[[nodiscard]] int GetTotalItemCount(const BagRackComponentViewComponent& self);

}  // namespace WeaponRackComponentViewComponentSystem
}  // namespace game
