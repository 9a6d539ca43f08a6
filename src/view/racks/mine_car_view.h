// Delivery carts: bodies that each carry one item to a rack. The town has none at present.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/entity/entity.h"
#include "core/tasks/ko_task.h"
#include "core/util/scene_extensions.h"

namespace engine {
class RigidBody;
}

namespace game {

struct Item;

// A child of the container.
struct MineCarViewComponent final : Entity {
    void Destroy();

    std::string templateKey = "运送小猫";
    Handle<SceneObject> templateObjTransform;
    Handle<SceneObject> ItemPoint;
    Handle<engine::RigidBody> rb2D;
    Ref<Item> item;                   // goes with the cart, unless this is cleared first
    std::vector<Ref<Item>> itemList;  // any further load, which goes with it too
    bool isTailRotateYDirection = false;
};

struct MineCarComponentViewComponent final : Entity {
    Handle<SceneObject> mineCarPoint;
    bool isTailRotateYDirection = false;
    std::map<std::int64_t, Ref<MineCarViewComponent>> mineCarDict;  // by InstanceId
};

namespace MineCarViewComponentSystem {

// Leaves the cart standing, with its physics off.
KoTask<> Load(MineCarViewComponent& self, Handle<SceneObject> parent, bool isTailRotateYDirection);

// With a trail while the double-speed boost runs.
void EnableSimulate(const MineCarViewComponent& self);
// Hides the cart too.
void DisableSimulate(const MineCarViewComponent& self);
void ShowTrail(const MineCarViewComponent& self);
void HideTrail(const MineCarViewComponent& self);

void SetAnimSpeed(const MineCarViewComponent& self, float speed);
void PlayAnim(const MineCarViewComponent& self, std::string_view name);

// Only shows its picture on the cart.
void SetItem(const MineCarViewComponent& self, const Item& item);
// Disposes it.
void RemoveItem(MineCarViewComponent& self);

}  // namespace MineCarViewComponentSystem

namespace MineCarComponentViewComponentSystem {

void Load(MineCarComponentViewComponent& self, Handle<SceneObject> parent, bool isTailRotateYDirection);

// Gives the new cart's InstanceId.
KoTask<std::int64_t> LoadACar(MineCarComponentViewComponent& self);
[[nodiscard]] Ref<MineCarViewComponent> GetACar(const MineCarComponentViewComponent& self, std::int64_t instanceId);

// All three dispose a cart with the item that it still has.
void RemoveACar(MineCarComponentViewComponent& self, std::int64_t instanceId);
inline void RemoveACarWithItem(MineCarComponentViewComponent& self, std::int64_t instanceId) {
    RemoveACar(self, instanceId);
}
void RemoveAllCar(MineCarComponentViewComponent& self);

}  // namespace MineCarComponentViewComponentSystem
}  // namespace game
