/*
 * Builds a rig from its YAML file, or gives null when there is no such file. Bones are read before
 * slots and animations, because those look bones up by name. The names become indices here, so
 * posing a figure needs no search.
 */
#include "engine/animation/skeleton_data.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/assets/fields.h"

namespace engine {
namespace {

std::span<const DataNode> EntriesOf(Fields& fields, std::string_view key) {
    const DataNode* node = fields.Take(key);
    return node ? node->Entries() : std::span<const DataNode>();
}

// An empty name means bone 0, the root.
std::size_t BoneNamed(const SkeletonData& data, std::string_view name, const DataNode& where) {
    if (name.empty()) return 0;
    const auto bone = std::ranges::find(data.bones, name, &SkeletonData::Bone::name);
    if (bone == data.bones.end()) where.Fail("there is no bone '" + std::string(name) + "' above");
    return static_cast<std::size_t>(bone - data.bones.begin());
}

SkeletonData::Bone ReadBone(const SkeletonData& data, const DataNode& entry) {
    // Skeleton keeps its poses in arrays of kMaxBones. The root is already in the list, so a file
    // can add 31 bones.
    if (data.bones.size() == SkeletonData::kMaxBones) entry.Fail("is one bone too many");
    Fields fields(entry);
    std::string parent;
    fields("parent", parent);
    // This bone is not in the list yet, so its parent can only be an earlier one;
    // Skeleton::PlaceBones relies on that order.
    SkeletonData::Bone bone{entry.Key(), BoneNamed(data, parent, entry)};
    bone.rest.Read(fields);
    fields.RefuseUnread();
    return bone;
}

SkeletonData::Slot ReadSlot(const SkeletonData& data, const DataNode& entry) {
    Fields fields(entry);
    std::string sprite;
    // A slot "hand" sits on the bone "hand" unless `bone` names another.
    std::string bone = entry.Key();
    SkeletonData::Pose offset;
    fields("sprite", sprite);
    fields("bone", bone);
    offset.Read(fields);
    fields.RefuseUnread();
    return {entry.Key(), BoneNamed(data, bone, entry), offset.ToAffine(), sprite};
}

SkeletonData::Animation ReadAnimation(const SkeletonData& data, const DataNode& entry) {
    SkeletonData::Animation animation{entry.Key()};
    Fields::ReadAll(entry, animation.clip);
    for (const Clip::Track& track : animation.clip.tracks) {
        // Compares by the order of the enum, so the channels a bone can use must stay at or before
        // Rotation.
        if (track.channel > Channel::Rotation) track.source->Fail("a bone can only move, turn and scale");
        // One entry for each track, in the same order, as Skeleton::PosesOf reads both lists with
        // one index.
        animation.boneOfTrack.push_back(BoneNamed(data, track.target, *track.source));
    }
    return animation;
}

}  // namespace

void SkeletonData::Pose::Read(Fields& fields) {
    fields("pos", position);
    fields("rot", rotation);
    fields("scale", scale);
}

std::unique_ptr<SkeletonData> SkeletonData::Load(Assets& assets, std::string_view path) {
    const std::string file = std::string(path) + ".yaml";
    if (!assets.HasFile(file)) return nullptr;
    auto data = std::make_unique<SkeletonData>();
    Fields::ReadAll(assets.ReadData(file), *data);
    return data;
}

void SkeletonData::Read(Fields& fields) {
    fields("reach", reach);
    for (const DataNode& entry : EntriesOf(fields, "bones")) bones.push_back(ReadBone(*this, entry));
    for (const DataNode& entry : EntriesOf(fields, "slots")) slots.push_back(ReadSlot(*this, entry));
    for (const DataNode& entry : EntriesOf(fields, "animations")) animations.push_back(ReadAnimation(*this, entry));
}

}  // namespace engine
