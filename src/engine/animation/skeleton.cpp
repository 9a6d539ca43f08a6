/*
 * Poses one figure on a shared rig and draws the sprites in its slots. Updates only move a clock
 * and a blend timer; Draw and SlotPlacement work the bones out afresh from those, so no pose is
 * stored. SetData has to come first, since it sizes the attachments to the rig's slots, and skins,
 * attachments and playback all refer into that rig. Play keeps the outgoing playback, which is
 * mixed into the pose until the blend timer runs out.
 */
#include "engine/animation/skeleton.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/assets.h"
#include "engine/assets/fields.h"
#include "engine/draw/draw_list.h"
#include "engine/engine.h"

namespace engine {
namespace {

constexpr float kBlendSeconds = 0.12f;
constexpr std::string_view kSkinMark = "$skin";

// The search is linear, so the first of several equal names wins.
template <class Named>
std::size_t IndexByName(const std::vector<Named>& all, std::string_view name, const char* kind) {
    const auto found = std::ranges::find(all, name, &Named::name);
    if (found == all.end()) {
        throw std::invalid_argument(std::string("the skeleton has no ") + kind + " '" + std::string(name) + "'");
    }
    return static_cast<std::size_t>(found - all.begin());
}

// Moves and turns add to the rest pose while scales multiply it: a bone resting at 30 degrees
// under a track at 10 ends at 40. Several tracks on one channel of a bone therefore add up.
void Apply(Channel channel, float value, SkeletonData::Pose& pose) {
    if (channel == Channel::Rotation) pose.rotation += value;
    if (channel == Channel::X) pose.position.x += value;
    if (channel == Channel::Y) pose.position.y += value;
    if (channel == Channel::ScaleX) pose.scale.x *= value;
    if (channel == Channel::ScaleY) pose.scale.y *= value;
}

SkeletonData::Pose Blended(const SkeletonData::Pose& from, const SkeletonData::Pose& to, float share) {
    return {Lerp(from.position, to.position, share), Lerp(from.rotation, to.rotation, share),
            Lerp(from.scale, to.scale, share)};
}

}  // namespace

void Skeleton::Read(Fields& fields) {
    std::string rig;
    std::string animation;
    std::vector<std::pair<std::string, const Sprite*>> attachments;
    fields.Required("rig", rig);
    fields("skin", skin_);
    fields("animation", animation);
    fields("attach", attachments);
    fields("speed", timeScale);
    fields("scaleX", scaleX);
    Renderer::Read(fields);
    try {
        // The rig goes in first because SetData empties every slot and fills them from skin_, read
        // above. Attachments set before it would be lost.
        SetData(Engine::Current().GetAssets().Get<SkeletonData>(rig));
        for (const auto& [slot, sprite] : attachments) SetAttachment(slot, sprite);
        if (!animation.empty()) Play(animation, true);
    } catch (const std::exception& error) {
        fields.Fail(error.what());
    }
}

const SkeletonData& Skeleton::Data() const {
    if (!data_) throw std::invalid_argument("the skeleton has no rig");
    return *data_;
}

std::size_t Skeleton::SlotIndex(std::string_view slot) const { return IndexByName(Data().slots, slot, "slot"); }

void Skeleton::SetData(const SkeletonData& data) {
    data_ = &data;
    attached_.assign(data.slots.size(), {});
    // Both playbacks point into the old rig's animations.
    current_ = previous_ = {};
    blendLeft_ = 0;
    SetSkin(skin_);
}

void Skeleton::SetSkin(std::string_view skin) {
    skin_ = skin;
    // Without a rig there are no slots, so data_ is not touched and the name just waits for
    // SetData.
    for (std::size_t slot = 0; slot < attached_.size(); ++slot) {
        std::string name = data_->slots[slot].sprite;
        // Such a slot keeps whatever SetAttachment put there; the others are overwritten.
        if (name.empty()) continue;
        // Only the first mark is replaced: with the skin "red", "$skin/arm" becomes "red/arm".
        if (const auto mark = name.find(kSkinMark); mark != name.npos) name.replace(mark, kSkinMark.size(), skin_);
        attached_[slot] = {&Engine::Current().GetAssets().Get<Sprite>(name)};
    }
}

void Skeleton::SetAttachment(std::string_view slot, const Sprite* sprite, float pixelSize) {
    // The default pixelSize gives a scale of 1, and twice that length a scale of 2.
    attached_[SlotIndex(slot)] = {sprite, pixelSize * kPixelsPerUnit};
}

void Skeleton::Play(std::string_view animation, bool loop) {
    // Looked up before anything changes, so an unknown name leaves the current playback running.
    const std::size_t index = IndexByName(Data().animations, animation, "animation");
    // One that has not had a frame yet was never seen, so the blend goes on from the one before it.
    if (current_.elapsed > 0) {
        // The clock runs even with no animation, so a first Play after some frames blends out of
        // the rest pose.
        previous_ = current_;
        blendLeft_ = kBlendSeconds;
    }
    current_ = {&data_->animations[index], 0, loop};
}

std::string_view Skeleton::CurrentAnimation() const {
    return current_.animation ? std::string_view(current_.animation->name) : std::string_view();
}

void Skeleton::OnUpdate(float deltaTime) {
    const float step = deltaTime * timeScale;
    // A zero or negative speed holds the figure still. An infinity or NaN, once added, would never
    // leave the clock.
    if (step > 0 && IsFinite(step)) current_.elapsed += step;
    // A figure sped up plays many short animations, and would otherwise be blending for the whole of each.
    blendLeft_ = std::max(0.0f, blendLeft_ - std::max(deltaTime, step));
}

Skeleton::Poses Skeleton::PosesOf(const Playback& playback) const {
    Poses poses;
    for (std::size_t bone = 0; bone < data_->bones.size(); ++bone) poses[bone] = data_->bones[bone].rest;
    if (!playback.animation) return poses;

    const Clip& clip = playback.animation->clip;
    // A clip of no length is not wrapped, as fmod by zero gives NaN.
    const bool wraps = playback.loop && clip.seconds > 0;
    const auto time = static_cast<float>(wraps ? std::fmod(playback.elapsed, clip.seconds) : playback.elapsed);
    for (std::size_t i = 0; i < clip.tracks.size(); ++i) {
        Apply(clip.tracks[i].channel, clip.tracks[i].curve.At(time), poses[playback.animation->boneOfTrack[i]]);
    }
    return poses;
}

Skeleton::Placements Skeleton::PlaceBones() const {
    const std::size_t count = data_->bones.size();
    Poses poses = PosesOf(current_);
    if (blendLeft_ > 0) {
        const Poses before = PosesOf(previous_);
        // The share belongs to the old pose: all of it when the blend starts, a quarter when 0.03
        // of the 0.12 seconds are left. OnUpdate does not advance previous_, so the old animation
        // stays frozen where it was left.
        for (std::size_t i = 0; i < count; ++i) poses[i] = Blended(poses[i], before[i], blendLeft_ / kBlendSeconds);
    }
    Placements placed;
    // Mirroring the root is enough, since every other bone is placed through its parent.
    placed[0] = Affine{.xAxis = {scaleX, 0}} * poses[0].ToAffine();
    // One pass will do because a parent always comes before its children.
    for (std::size_t i = 1; i < count; ++i) placed[i] = placed[data_->bones[i].parent] * poses[i].ToAffine();
    return placed;
}

Affine Skeleton::SlotPlacement(std::string_view slot) const {
    const SkeletonData::Slot& found = Data().slots[SlotIndex(slot)];
    return PlaceBones()[found.bone] * found.offset;
}

Rect Skeleton::LocalBounds() const { return Rect{}.Grown(data_ ? data_->reach : 0); }

void Skeleton::Draw(DrawList& list) {
    if (!data_) return;
    const Placements bones = PlaceBones();
    for (std::size_t i = 0; i < attached_.size(); ++i) {
        const auto& [sprite, scale] = attached_[i];
        if (!sprite) continue;
        const SkeletonData::Slot& slot = data_->slots[i];
        // The scale is applied first, so it sizes the sprite without shifting its offset on the
        // bone.
        list.AddSprite(*sprite, bones[slot.bone] * slot.offset * Affine{{scale, 0}, {0, scale}}, kWhite);
    }
}

}  // namespace engine
