// A dish on screen: it fills in while it is cooked, and a sparkling one can be tapped while it is carried.
#pragma once

#include "core/entity/entity.h"
#include "core/tasks/ko_task.h"
#include "core/util/scene_extensions.h"

namespace engine {
class Button;
class SortingGroup;
class SpriteRenderer;
struct Sprite;
}  // namespace engine

namespace game {

// Progress counts down. The end lies beyond 0, so that the easing shows the whole dish early.
inline constexpr float kItemProgressStart = 1;
inline constexpr float kItemProgressFinished = -0.15f;

// A component of its Item. The object is pooled.
struct ItemView final : Entity {
    void Awake() { currentProgress = kItemProgressStart; }
    void Destroy();

    Handle<SceneObject> templateObjTransform;
    Handle<engine::SortingGroup> sortingGroup;
    Handle<SceneObject> rareInfoPoint;  // holds the button; a template may lack both
    Handle<engine::Button> rareInfoButton;
    Handle<SceneObject> itemParentTransform;
    Handle<SceneObject> itemObject;        // the picture
    Handle<SceneObject> groundItemObject;  // its silhouette, behind it
    Handle<engine::SpriteRenderer> spriteRenderer;

    float currentProgress = 0;
    float targetProgress = 0;
    float progressSpeed = 15;  // the share of the gap that is closed in a second
};

// A component of an ItemView for only as long as its progress eases, so that finished dishes cost nothing a frame.
struct ItemProgressEasing final : Entity {
    void Update();
};

namespace ItemViewSystem {

KoTask<> Load(ItemView& self, Handle<SceneObject> parent);
// Offers a rare item as the truck's new dish.
KoTask<> OnRareInfo(ItemView& self);

void RefreshItemProgress(const ItemView& self, float progress);
inline void RefreshItemProgressAsShow(const ItemView& self) { RefreshItemProgress(self, kItemProgressFinished); }
// Eases the shown progress down to the target. It never rises.
void DoUpdate(ItemView& self, float targetProgress);
inline void ResetProgress(ItemView& self) { self.currentProgress = kItemProgressStart; }
void StopProgress(ItemView& self);
void Punch(const ItemView& self);

void SetItemActive(const ItemView& self, bool active);
void ControlRareInfo(const ItemView& self, bool active);
void HideGroundItemObject(const ItemView& self);
// Of the picture and its silhouette.
void SetPictureScale(const ItemView& self, float scale);
// The silhouette keeps its own.
void ChangeItemSprite(const ItemView& self, const engine::Sprite* sprite);
[[nodiscard]] float GetHeight(const ItemView& self);

}  // namespace ItemViewSystem
}  // namespace game
