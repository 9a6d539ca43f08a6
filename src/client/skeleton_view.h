// Plays a figure's animations and puts dishes into its hands.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/entity/entity.h"
#include "core/tasks/ko_task.h"
#include "core/util/scene_extensions.h"

namespace engine {
class Assets;
class Skeleton;
struct Sprite;
}  // namespace engine

namespace game {

// The sprites of one art folder, as an asset. A region's name is the sprite's: "dishes/cone".
struct SpriteFolder {
    static std::unique_ptr<SpriteFolder> Load(engine::Assets& assets, std::string_view path);

    // Throws when the folder has no such sprite.
    [[nodiscard]] const engine::Sprite& Region(std::string_view name) const;

    std::string prefix;
};

struct SkeletonViewComponent final : Entity {
    Handle<engine::Skeleton> skeletonAnimation;
    const SpriteFolder* productionSkeletonAtlasAsset = nullptr;
};

namespace SkeletonViewComponentSystem {

// Takes the first skeleton at or below `templateTransform`.
KoTask<> Load(SkeletonViewComponent& self, Handle<SceneObject> templateTransform);

void SetSkin(const SkeletonViewComponent& self, std::string_view skin);
void SetAnimSpeed(const SkeletonViewComponent& self, float speed);
// Loops it.
void PlayAnim(const SkeletonViewComponent& self, std::string_view animation);
// Plays it once and holds its last frame.
void StopAnim(const SkeletonViewComponent& self, std::string_view animation);
// True faces right, as the figures are drawn; false mirrors.
void FlipX(const SkeletonViewComponent& self, bool facesRight);

// The rig's slots for dishes are "food1", "food2" and so on. A dish's pixel is drawn 0.01 long, times the slot's scale.
void SetItem(const SkeletonViewComponent& self, std::string_view imageName, int slotIndex);
void ClearItem(const SkeletonViewComponent& self, int slotIndex);
[[nodiscard]] const engine::Sprite& GetItemAttachment(const SkeletonViewComponent& self, std::string_view imageName);

}  // namespace SkeletonViewComponentSystem
}  // namespace game
