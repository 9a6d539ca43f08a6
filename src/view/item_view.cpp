/*
 * Shows an item as a pooled scene object and fades its picture in step with its progress. Load
 * fetches the template, binds its parts and puts them in their starting state, because a pooled
 * object keeps whatever its last user left. DoUpdate stores a target and adds ItemProgressEasing,
 * which moves currentProgress towards it frame by frame through RefreshItemProgress and then
 * removes itself. Most other functions are switches on the bound parts, so Load has to come first.
 */
#include "view/item_view.h"

#include "client/canvas_view.h"
#include "client/set_atlas_uvs.h"
#include "config/rows/production.h"
#include "core/assets/asset_management_helper.h"
#include "core/assets/game_object_pool_container.h"
#include "engine/animation/tween_animation.h"
#include "engine/draw/sprite_renderer.h"
#include "model/world/item.h"
#include "ui/kit/controls.h"
#include "ui/kit/ui_component.h"

namespace game {

struct UIReplaceItem;

using BehaviourExtension::SetActive;
using engine::SpriteRenderer;

// Hides the silhouette and the rare button before the object returns to the pool, so that they are
// off while it waits there. Without a pool in the scene the object is not recycled.
void ItemView::Destroy() {
    ItemViewSystem::HideGroundItemObject(*this);
    ItemViewSystem::ControlRareInfo(*this, false);
    if (auto* pool = DomainScene().GetComponent<GameObjectPoolContainer>()) {
        GameObjectPoolContainerSystem::Recycle(*pool, templateObjTransform);
    }
}

void ItemProgressEasing::Update() {
    // Easing by shares never arrives by itself.
    constexpr float kCloseEnough = 1e-4f;
    auto& view = RequireParent<ItemView>();
    const float gap = view.currentProgress - view.targetProgress;
    // The gap is negative when the target lies above the shown value. The easing then ends at once
    // and changes nothing, which is why progress never rises.
    if (gap <= kCloseEnough) return Dispose();
    // With a speed of 15 and a frame of 1/60 s the share is 0.25, so a way from 1 to 0 goes 1,
    // 0.75, 0.5625. A frame of 0.1 s would give 1.5; the clamp makes that 1, which lands on the
    // target instead of beyond it.
    view.currentProgress -= gap * engine::Clamp01(view.progressSpeed * engine::Engine::Current().DeltaTime());
    ItemViewSystem::RefreshItemProgress(view, view.currentProgress);
}

namespace ItemViewSystem {
namespace {

constexpr std::string_view kRareInfoPoint = "稀有物品信息位置";
constexpr std::string_view kRareInfo = "稀有物品信息";
constexpr std::string_view kRareEffect = "特殊物品特效";
constexpr std::string_view kPictures = "产品";
constexpr std::string_view kPicture = "物品";
constexpr std::string_view kSilhouette = "物品底";
constexpr float kScaleInTheMaking = 1.3f;

void BindRareInfo(ItemView& self) {
    self.rareInfoPoint = self.templateObjTransform->Find(kRareInfoPoint);
    // A template without this point leaves both rare info handles empty.
    if (!self.rareInfoPoint) return;
    ControlRareInfo(self, false);
    const WrapCanvas& canvas = WrapCanvasSystem::Wrap(self, *self.rareInfoPoint->Find(kRareInfo));
    self.rareInfoButton = canvas.trans->Find("RareButton")->Get<Button>();
    // The listener holds a Ref, not a plain reference, because the button belongs to the pooled
    // object and can outlive this view. A tap after that does nothing.
    UIWidgetHelper::AddListenerAsync(*self.rareInfoButton, [view = Ref<ItemView>(self)] {
        return view ? OnRareInfo(*view) : KoTask<>::CompletedTask();
    });
}

void BindPictures(ItemView& self, const engine::Sprite* sprite) {
    self.itemParentTransform = self.templateObjTransform->Find(kPictures);
    self.itemObject = self.itemParentTransform->Find(kPicture);
    self.groundItemObject = self.itemParentTransform->Find(kSilhouette);
    self.spriteRenderer = self.itemObject->Get<SpriteRenderer>();
    // Without a sprite the template's own pictures and colours stay as they are.
    if (sprite) {
        SpriteRenderer& silhouette = *self.groundItemObject->Get<SpriteRenderer>();
        self.spriteRenderer->sprite = silhouette.sprite = sprite;
        // Black until StopProgress turns it white, so that the unfinished dish shows as a dark
        // shape.
        silhouette.color = engine::Color::FromRgb(0x000000);
    }
    self.itemObject->Get<SetAtlasUvs>()->GetAndSetUVs();
    for (const auto& picture : {self.itemObject, self.groundItemObject}) {
        // Both may come out of the pool switched off: StopProgress hides the picture, Destroy the
        // silhouette.
        picture->SetActive(true);
        TransformExtension::ResetLocal(*picture);
    }
    // Comes after ResetLocal, so that the reset cannot undo the scale.
    SetPictureScale(self, kScaleInTheMaking);
}

}  // namespace

KoTask<> Load(ItemView& self, Handle<SceneObject> parent) {
    const Item& item = self.RequireParent<Item>();
    const DocItem& row = item.DocData();
    self.templateObjTransform = co_await GameObjectPoolContainerSystem::FetchAsync(ScenePool(), row.ItemPath, parent);
    TransformExtension::ResetLocal(*self.templateObjTransform);
    self.sortingGroup = self.templateObjTransform->GetInChildren<engine::SortingGroup>(true);

    BindRareInfo(self);
    BindPictures(self,
                 co_await AssetManagementHelper::LoadAssetAsync<engine::Sprite>(self.DomainScene(), row.SpritePath));
    RefreshItemProgress(self, kItemProgressStart);
    // Written for plain items too, since the pooled object may last have served a rare one.
    SetActive(self.templateObjTransform->Find(kRareEffect), item.GetComponent<RareItemComponent>() != nullptr);
    // Undoes the switch that PeopleViewSystem::AddItem may have left off on this object.
    SetItemActive(self, true);
}

KoTask<> OnRareInfo(ItemView& self) {
    // Asks again at the tap, whatever the button shows: an item that is gone or not rare opens no
    // window.
    Item* item = self.GetParent<Item>();
    if (item && item->GetComponent<RareItemComponent>()) co_await Windows().ShowWindow<UIReplaceItem>(item);
}

// Writes to the renderer alone. currentProgress stays as it is, so a later easing starts from the
// stored value, not from the one passed here.
void RefreshItemProgress(const ItemView& self, float progress) {
    if (self.spriteRenderer && self.spriteRenderer->sprite) {
        self.spriteRenderer->SetFloat(SpriteRenderer::kFadeAmount, progress);
    }
}

void DoUpdate(ItemView& self, float targetProgress) {
    self.targetProgress = targetProgress;
    // One easing at most. If one is running, it picks up the new target on its next update.
    if (!self.GetComponent<ItemProgressEasing>()) self.AddComponent<ItemProgressEasing>();
}

// Leaves the silhouette as the visible dish: the picture goes off and the black tint becomes
// white. The stored progress returns to its start for the next DoUpdate, but the renderer is not
// refreshed.
void StopProgress(ItemView& self) {
    ResetProgress(self);
    SetActive(self.itemObject, false);
    if (self.groundItemObject) self.groundItemObject->Get<SpriteRenderer>()->color = engine::kWhite;
}

void Punch(const ItemView& self) {
    // Both or neither, so that the picture and its silhouette stay in step.
    if (!self.itemObject || !self.groundItemObject) return;
    self.itemObject->Get<engine::TweenAnimation>()->Restart();
    self.groundItemObject->Get<engine::TweenAnimation>()->Restart();
}

void SetItemActive(const ItemView& self, bool active) { SetActive(self.itemParentTransform, active); }
void ControlRareInfo(const ItemView& self, bool active) { SetActive(self.rareInfoPoint, active); }
void HideGroundItemObject(const ItemView& self) { SetActive(self.groundItemObject, false); }

void SetPictureScale(const ItemView& self, float scale) {
    self.itemObject->SetLocalScale(engine::kUnitScale * scale);
    self.groundItemObject->SetLocalScale(engine::kUnitScale * scale);
}

void ChangeItemSprite(const ItemView& self, const engine::Sprite* sprite) { self.spriteRenderer->sprite = sprite; }

float GetHeight(const ItemView& self) {
    // The world scale includes the parents' scales. Bounds 2 high at a world scale of 1.3 give
    // 2.6.
    return self.spriteRenderer->LocalBounds().Height() * self.itemObject->WorldScale().y;
}

}  // namespace ItemViewSystem
}  // namespace game
