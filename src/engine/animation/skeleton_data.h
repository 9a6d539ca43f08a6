// A rig shared by many figures: its bones, the slots that hold sprites, and its animations.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/geometry.h"

namespace engine {

class Assets;

struct SkeletonData {
    static constexpr std::size_t kMaxBones = 32;

    struct Pose {
        Vec2 position;
        float rotation = 0;
        Vec2 scale{1, 1};

        void Read(Fields& fields);
        [[nodiscard]] Affine ToAffine() const { return Affine::From(position, rotation, scale); }
    };

    struct Bone {
        std::string name;
        std::size_t parent = 0;  // Always an earlier bone.
        Pose rest;
    };

    struct Slot {
        std::string name;
        std::size_t bone = 0;
        Affine offset;
        std::string sprite;  // "$skin" in it stands for the figure's skin. May be empty.
    };

    struct Animation {
        std::string name;
        Clip clip;
        std::vector<std::size_t> boneOfTrack;
    };

    // `path` is "skeletons/person" for content/skeletons/person.yaml.
    static std::unique_ptr<SkeletonData> Load(Assets& assets, std::string_view path);
    void Read(Fields& fields);

    std::vector<Bone> bones{{"root"}};
    std::vector<Slot> slots;  // Back to front.
    std::vector<Animation> animations;
    float reach = 4;  // Nothing is drawn further than this from the root.
};

}  // namespace engine
