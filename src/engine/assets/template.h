// The description of a scene object and its subtree, with all includes, overrides and parameters worked in.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/behaviour_types.h"
#include "engine/assets/data_node.h"
#include "engine/geometry.h"
#include "engine/scene/layers.h"

namespace engine {

struct Template {
    struct Attachment {
        std::string key;  // The type's name, with its "#tag" if it has one.
        BehaviourTypes::Factory make;
        DataNode fields;
    };

    std::string name;
    bool active = true;
    int layer = kDefaultLayer;
    Vec3 position;
    Vec3 scale = kUnitScale;
    float rotation = 0;
    std::vector<Attachment> behaviours;
    std::vector<Template> children;
};

}  // namespace engine
