/*
 * Drives one figure's skeleton: Load finds it and awaits the dish atlas, and the other functions
 * pass skin, speed, animation and slot changes straight on to it. Load has to come first, since
 * the rest go through what it stores. A dish goes from its image name through GetItemAttachment to
 * a sprite, which SetItem hangs in a numbered slot.
 */
#include "client/skeleton_view.h"

#include <stdexcept>

#include <fmt/core.h>

#include "core/assets/asset_management_helper.h"
#include "engine/animation/skeleton.h"

namespace game {
namespace {

constexpr const char* kDishAtlas = "食物切图_Atlas";
constexpr float kDishPixelSize = 0.01f;

std::string DishSlot(int index) { return fmt::format("food{}", index); }

}  // namespace

// Fetches no sprite. The asset is just the path with a slash, so "dishes" gives the prefix
// "dishes/", and sprites are looked up when asked for.
std::unique_ptr<SpriteFolder> SpriteFolder::Load(engine::Assets&, std::string_view path) {
    return std::make_unique<SpriteFolder>(std::string(path) + '/');
}

const engine::Sprite& SpriteFolder::Region(std::string_view name) const {
    // The name must carry the folder itself: with the prefix "dishes/", "dishes/cone" passes and
    // "cone" throws.
    if (!name.starts_with(prefix)) throw std::out_of_range(fmt::format("'{}' is not in {}", name, prefix));
    return engine::Engine::Current().GetAssets().Get<engine::Sprite>(name);
}

namespace SkeletonViewComponentSystem {

KoTask<> Load(SkeletonViewComponent& self, Handle<SceneObject> templateTransform) {
    // Stored before the wait, so a skin or an animation can be set while the atlas is still
    // loading; a dish needs the atlas too.
    self.skeletonAnimation = templateTransform->GetInChildren<engine::Skeleton>();
    self.productionSkeletonAtlasAsset =
        co_await AssetManagementHelper::LoadAssetAsync<SpriteFolder>(self.DomainScene(), kDishAtlas);
}

void SetSkin(const SkeletonViewComponent& self, std::string_view skin) { self.skeletonAnimation->SetSkin(skin); }

void SetAnimSpeed(const SkeletonViewComponent& self, float speed) { self.skeletonAnimation->timeScale = speed; }

void PlayAnim(const SkeletonViewComponent& self, std::string_view animation) {
    self.skeletonAnimation->Play(animation, true);
}

void StopAnim(const SkeletonViewComponent& self, std::string_view animation) {
    self.skeletonAnimation->Play(animation, false);
}

// Overwrites the horizontal scale instead of multiplying it, so calling twice with the same side
// does not flip the figure back.
void FlipX(const SkeletonViewComponent& self, bool facesRight) { self.skeletonAnimation->scaleX = facesRight ? 1 : -1; }

void SetItem(const SkeletonViewComponent& self, std::string_view imageName, int slotIndex) {
    self.skeletonAnimation->SetAttachment(DishSlot(slotIndex), &GetItemAttachment(self, imageName), kDishPixelSize);
}

void ClearItem(const SkeletonViewComponent& self, int slotIndex) {
    self.skeletonAnimation->SetAttachment(DishSlot(slotIndex), nullptr);
}

const engine::Sprite& GetItemAttachment(const SkeletonViewComponent& self, std::string_view imageName) {
    return Checked(self.productionSkeletonAtlasAsset).Region(imageName);
}

}  // namespace SkeletonViewComponentSystem
}  // namespace game
