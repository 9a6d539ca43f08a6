/*
 * Opens a gated feature once a producer meets the limits in its config row, and finds a holder's
 * switch by feature id. Creation and loading both end in the same self-check; CanActivate does the
 * test and Activate sets the flag, which nothing here clears.
 */
#include "model/rules/feature_switch.h"

#include <algorithm>

#include "config/config.h"
#include "core/serialization/restored.h"
#include "model/feature_context.h"

namespace game {

void WrapFeatureComponent::Awake(int featureId) {
    configId = featureId;
    FeatureContext::SelfCheckActivate(*this);
}

void WrapFeatureComponent::Deserialize() { FeatureContext::SelfCheckActivate(*this); }

void WrapFeatureComponent::Verify() const { std::ignore = DocData(); }

const DocFeature& WrapFeatureComponent::DocData() const { return Config().TbFeature.Get(configId); }

bool WrapFeatureComponentSystem::CanActivate(const WrapFeatureComponent& self, int producerId, int level) {
    if (self.active) return false;
    const DocFeature& gate = self.DocData();
    // Both bounds are inclusive: a gate with ActiveId 3 and ActiveValue 10 opens for producer 3 or
    // 5 at level 10, but not for producer 5 at level 9.
    return producerId >= gate.ActiveId && level >= gate.ActiveValue;
}

bool WrapFeatureComponentSystem::Activate(WrapFeatureComponent& self, int producerId, int level) {
    if (!CanActivate(self, producerId, level)) return false;
    self.active = true;
    return true;
}

WrapFeatureComponent& FeatureChildOf(const Entity& holder, int featureId) {
    const auto switches = holder.Children<WrapFeatureComponent>();
    const auto found = std::ranges::find(switches, featureId, &WrapFeatureComponent::configId);
    return Checked(found == switches.end() ? nullptr : *found);
}

void Restored::RequireFeatureChild(const Entity& holder, int featureId) {
    RequireChildren<WrapFeatureComponent>(holder);
    // Counts the saved children, not the live ones that FeatureChildOf searches.
    const auto switches = AllIn<WrapFeatureComponent>(holder.childrenDB);
    if (std::ranges::count(switches, featureId, &WrapFeatureComponent::configId) == 0) {
        ThrowMissingRow(ShortTypeName<WrapFeatureComponent>(), featureId);
    }
}

}  // namespace game
