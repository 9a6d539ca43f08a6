// The switch of one gated feature. It turns on for good when a producer far enough along reaches the gate's level.
#pragma once

#include "core/serialization/archive.h"
#include "model/rules/rule_factory.h"

namespace game {

struct DocFeature;

// At creation and after a load it checks its gate's own producer, and publishes nothing if that turns it on.
struct WrapFeatureComponent final : Entity, ISerializeToEntity {
    void Awake(int featureId);
    void Deserialize();
    void Members(Archive& archive) { archive(componentsDB, configId, childrenDB, Id, active); }
    void Verify() const;
    [[nodiscard]] const DocFeature& DocData() const;

    int configId = 0;
    bool active = false;
};

using WrapFeatureComponentFactory = RuleFactory<WrapFeatureComponent>;

namespace WrapFeatureComponentSystem {

[[nodiscard]] inline bool IsActivate(const WrapFeatureComponent& self) { return self.active; }
[[nodiscard]] bool CanActivate(const WrapFeatureComponent& self, int producerId, int level);
// True when it turned on just now.
bool Activate(WrapFeatureComponent& self, int producerId, int level);

}  // namespace WrapFeatureComponentSystem

// The switch of that feature among the holder's children, for a holder's Deserialize. Throws when there is none.
[[nodiscard]] WrapFeatureComponent& FeatureChildOf(const Entity& holder, int featureId);

namespace Restored {

// Throws as a table does when the holder's switches are for other features.
void RequireFeatureChild(const Entity& holder, int featureId);

}  // namespace Restored
}  // namespace game
