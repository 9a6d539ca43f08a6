/*
 * Creates the switch as a child of a new component and, after a load, ties featureComponent to the
 * saved child again.
 */
#include "features/rate/rate.h"

#include "config/config.h"
#include "core/serialization/restored.h"
#include "features/feature_parts.h"

namespace game {

void RateComponent::Awake() {
    featureComponent = WrapFeatureComponentFactory::NewChild(*this, Config().TbRateConfig.RateFeatureId);
}

void RateComponent::Deserialize() { BindToChild(*this, featureComponent); }

void RateComponent::Verify() const { Restored::RequireChildren<WrapFeatureComponent>(*this); }

}  // namespace game
