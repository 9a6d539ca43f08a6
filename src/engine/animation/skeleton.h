// One figure on a rig. Its pose is worked out only when it is drawn, so a figure out of view costs next to nothing.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/skeleton_data.h"
#include "engine/draw/renderer.h"
#include "engine/draw/sprite.h"

namespace engine {

// Naming an animation or a slot that the rig lacks throws std::invalid_argument.
class Skeleton final : public Renderer {
public:
    void Read(Fields& fields) override;
    [[nodiscard]] Rect LocalBounds() const override;
    void Draw(DrawList& list) override;

    // Starts over on that rig, in the rest pose and with only the skin's sprites. `data` must outlive this.
    void SetData(const SkeletonData& data);
    // Refills the slots for which the rig names a sprite. Throws a DataError when the skin lacks one.
    void SetSkin(std::string_view skin);
    // Null empties the slot. `pixelSize` is how long one of the sprite's pixels is drawn.
    void SetAttachment(std::string_view slot, const Sprite* sprite, float pixelSize = 1 / kPixelsPerUnit);
    [[nodiscard]] const Sprite* Attachment(std::string_view slot) const { return attached_[SlotIndex(slot)].sprite; }

    // From its beginning, blending briefly out of the one before. Played once, it holds its last frame.
    void Play(std::string_view animation, bool loop);
    // Empty when none has been played.
    [[nodiscard]] std::string_view CurrentAnimation() const;
    // In the object's local space, as it is drawn now.
    [[nodiscard]] Affine SlotPlacement(std::string_view slot) const;

    float timeScale = 1;
    float scaleX = 1;  // -1 mirrors the figure.

private:
    using Poses = std::array<SkeletonData::Pose, SkeletonData::kMaxBones>;
    using Placements = std::array<Affine, SkeletonData::kMaxBones>;

    struct Playback {
        const SkeletonData::Animation* animation = nullptr;
        double elapsed = 0;
        bool loop = false;
    };

    struct Attached {
        const Sprite* sprite = nullptr;
        float scale = 1;
    };

    void OnUpdate(float deltaTime) override;
    // A figure that comes back from a pool has nothing to blend out of.
    void OnEnable() override { blendLeft_ = 0; }

    [[nodiscard]] const SkeletonData& Data() const;
    [[nodiscard]] std::size_t SlotIndex(std::string_view slot) const;
    [[nodiscard]] Poses PosesOf(const Playback& playback) const;
    [[nodiscard]] Placements PlaceBones() const;

    const SkeletonData* data_ = nullptr;
    std::string skin_;
    std::vector<Attached> attached_;  // One for each slot.
    Playback current_;
    Playback previous_;
    float blendLeft_ = 0;
};

}  // namespace engine
