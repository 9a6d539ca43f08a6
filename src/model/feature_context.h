// Switches features on as the producers progress.
#pragma once

#include "model/rules/feature_switch.h"
#include "model/world/producer.h"

namespace game {

struct RateFeatureActivateEvent {};

namespace FeatureContext {

// Offers the producer's id and level to every feature, in a fixed order.
void AllFeatureActivate(Producer& producer);

// Offers the switch its gate's own producer, if that can be reached yet and is unlocked. Nothing is published or
// started.
bool SelfCheckActivate(WrapFeatureComponent& feature);

}  // namespace FeatureContext

void ProducerUnlockEventFeatureActivate(EntityScene& scene, const ProducerUnlockEvent& event);
void ProducerLevelUpEventFeatureActivate(EntityScene& scene, const ProducerLevelUpEvent& event);

}  // namespace game
