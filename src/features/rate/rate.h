// The switch of the rating prompt.
#pragma once

#include "core/serialization/archive.h"
#include "model/rules/feature_switch.h"

namespace game {

// A component of the scene.
struct RateComponent final : Entity, ISerializeToEntity {
    void Awake();
    void Deserialize();
    void Members(Archive& archive) { archive(componentsDB, featureComponent, childrenDB, Id); }
    void Verify() const;

    Owned<WrapFeatureComponent> featureComponent;
};

}  // namespace game
