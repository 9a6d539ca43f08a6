/*
 * Runs delivery carts, from fetching the pooled object to giving it back. The container makes a
 * cart as its child, files it in mineCarDict under its InstanceId and hands out that id, with
 * which callers fetch or remove the cart later. A loaded cart is visible but has its physics off
 * until EnableSimulate. The picture on the skeleton and the Item entity are separate: SetItem
 * changes just the picture, while RemoveItem clears the picture and disposes the item.
 */
#include "view/racks/mine_car_view.h"

#include "client/game_object_links.h"
#include "client/skeleton_view.h"
#include "client/sprite_ghost.h"
#include "config/rows/production.h"
#include "core/assets/game_object_pool_container.h"
#include "engine/physics/rigid_body.h"
#include "features/boosts/side_bar_ad.h"
#include "model/world/item.h"
#include "view/view_parts.h"

namespace game {
namespace {

constexpr const char* kSpawnPoint = "运送小猫生成位置";
constexpr const char* kItemPoint = "物品放置点";
constexpr const char* kFigure = "外观";
constexpr const char* kIdleAnimation = "待机";
constexpr float kDrag = 2;
constexpr int kItemSlot = 1;

bool IsDoubleSpeedRunning(const EntityScene& scene) {
    const auto boost =
        SideBarAdComponentSystem::GetChild(scene.Require<SideBarAdComponent>(), ESideBarAdType::DoubleSpeed);
    return boost && boost->actionTimer->hasTimer;
}

}  // namespace

void MineCarViewComponent::Destroy() {
    // The items first: their objects may ride on the cart's.
    if (item) item->Dispose();
    // The list is moved out first, so itemList is already empty while its items are being
    // disposed.
    for (const Ref<Item>& carried : std::exchange(itemList, {})) {
        if (carried) carried->Dispose();
    }
    // The handle is emptied as the object goes back to the pool, since another cart may be given
    // the same object.
    GameObjectPoolContainerSystem::Recycle(ScenePool(), std::exchange(templateObjTransform, nullptr));
}

namespace MineCarViewComponentSystem {

KoTask<> Load(MineCarViewComponent& self, Handle<SceneObject> parent, bool isTailRotateYDirection) {
    self.isTailRotateYDirection = isTailRotateYDirection;
    const auto object = co_await GameObjectPoolContainerSystem::FetchAsync(ScenePool(), self.templateKey, parent);
    self.templateObjTransform = object;
    self.rb2D = object->Get<engine::RigidBody>();
    // Needs rb2D and templateObjTransform, set just above. It also hides the object, which is why
    // SetActive(true) follows; the net result is a visible cart with no physics and no trail.
    DisableSimulate(self);

    object->GetOrAdd<GameObjectEntityIdComponent>().Set(&self);
    object->SetActive(true);
    self.ItemPoint = object->Find(kItemPoint);
    self.rb2D->linearDrag = kDrag;

    co_await SkeletonViewComponentSystem::Load(self.AddComponent<SkeletonViewComponent>(), object->Find(kFigure));
    // PlayAnim requires the skeleton component, so it has to come after the line that adds and
    // loads it.
    PlayAnim(self, kIdleAnimation);
}

// Brings back the physics but not the visibility, which DisableSimulate also takes away. The boost
// is checked at this moment only.
void EnableSimulate(const MineCarViewComponent& self) {
    self.rb2D->simulated = true;
    if (IsDoubleSpeedRunning(self.DomainScene())) ShowTrail(self);
}

void DisableSimulate(const MineCarViewComponent& self) {
    if (!self.templateObjTransform) return;
    self.rb2D->simulated = false;
    self.templateObjTransform->SetActive(false);
    HideTrail(self);
}

void ShowTrail(const MineCarViewComponent& self) {
    if (!self.templateObjTransform) return;
    SpriteGhostTail& trail = *self.templateObjTransform->Get<SpriteGhostTail>();
    trail.SetPrefab(GameObjectPoolPath::GhostTail);
    trail.isActive = true;
    trail.isRotateYDirection = self.isTailRotateYDirection;
}

void HideTrail(const MineCarViewComponent& self) {
    if (self.templateObjTransform) self.templateObjTransform->Get<SpriteGhostTail>()->isActive = false;
}

void SetAnimSpeed(const MineCarViewComponent& self, float speed) {
    SkeletonViewComponentSystem::SetAnimSpeed(self.Require<SkeletonViewComponent>(), speed);
}

void PlayAnim(const MineCarViewComponent& self, std::string_view name) {
    SkeletonViewComponentSystem::PlayAnim(self.Require<SkeletonViewComponent>(), name);
}

void SetItem(const MineCarViewComponent& self, const Item& item) {
    SkeletonViewComponentSystem::SetItem(self.Require<SkeletonViewComponent>(), item.DocData().SpritePath, kItemSlot);
}

void RemoveItem(MineCarViewComponent& self) {
    SkeletonViewComponentSystem::ClearItem(self.Require<SkeletonViewComponent>(), kItemSlot);
    if (self.item) self.item->Dispose();
}

}  // namespace MineCarViewComponentSystem

namespace MineCarComponentViewComponentSystem {

void Load(MineCarComponentViewComponent& self, Handle<SceneObject> parent, bool isTailRotateYDirection) {
    self.mineCarPoint = RequireChild(*parent, kSpawnPoint);
    self.isTailRotateYDirection = isTailRotateYDirection;
}

KoTask<std::int64_t> LoadACar(MineCarComponentViewComponent& self) {
    auto& cart = self.AddChild<MineCarViewComponent>();
    const std::int64_t instanceId = cart.InstanceId();
    // Filed before the wait, so GetACar and RemoveAllCar can already find a cart that is still
    // loading.
    self.mineCarDict.emplace(instanceId, cart);
    co_await MineCarViewComponentSystem::Load(cart, self.mineCarPoint, self.isTailRotateYDirection);
    co_return instanceId;
}

Ref<MineCarViewComponent> GetACar(const MineCarComponentViewComponent& self, std::int64_t instanceId) {
    const auto found = self.mineCarDict.find(instanceId);
    return found == self.mineCarDict.end() ? nullptr : found->second;
}

void RemoveACar(MineCarComponentViewComponent& self, std::int64_t instanceId) {
    if (const auto cart = GetACar(self, instanceId)) {
        MineCarViewComponentSystem::RemoveItem(*cart);
        cart->Dispose();
    }
    // Erasing an unknown id does nothing, so removing the same cart twice has no further effect.
    self.mineCarDict.erase(instanceId);
}

// RemoveACar erases the entry, which would invalidate a running iterator, so each pass starts
// again from the first cart until none is left.
void RemoveAllCar(MineCarComponentViewComponent& self) {
    while (!self.mineCarDict.empty()) RemoveACar(self, self.mineCarDict.begin()->first);
}

}  // namespace MineCarComponentViewComponentSystem
}  // namespace game
