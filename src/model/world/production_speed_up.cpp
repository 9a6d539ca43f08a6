/*
 * Speeds up one producer for a limited time. OnAction starts the effect, Update counts the time,
 * and Finish gives the normal pace back through a presentation hook, with alreadySpeedUp as the
 * shared switch.
 */
#include "model/world/production_speed_up.h"

#include "config/config.h"
#include "core/time/time_scale_component.h"
#include "model/presentation_hooks.h"
#include "model/world/producer.h"

namespace game {

void ProducerProductionSpeedUpComponent::Awake() {
    speedUpMulValue = Config().TbProducerConfig.SpeedUpMulValue;
    productionSpeedUpDuration = Config().TbProducerConfig.ProductionSpeedUpDuration;
}

void ProducerProductionSpeedUpComponent::Update() {
    if (!alreadySpeedUp) return;
    speedUpTime += TimeScaleComponent::Instance().deltaTime;
    if (speedUpTime >= productionSpeedUpDuration) ProducerProductionSpeedUpComponentSystem::Finish(*this);
}

namespace ProducerProductionSpeedUpComponentSystem {

void OnAction(ProducerProductionSpeedUpComponent& self) {
    self.speedUpTime = 0;
    // A repeat only restarts the clock and does not multiply twice: with a duration of 5, a repeat
    // at 3 ends the effect at 8.
    if (std::exchange(self.alreadySpeedUp, true)) return;
    // The cast drops the fraction, so 2.5 acts as 2.
    Present(&PresentationHooks::multiplyProductionDeltaTime, self.RequireParent<Producer>(),
            static_cast<int>(self.speedUpMulValue));
}

void Finish(ProducerProductionSpeedUpComponent& self) {
    Present(&PresentationHooks::resetProductionDeltaTime, self.RequireParent<Producer>());
    self.alreadySpeedUp = false;
    self.speedUpTime = 0;
}

}  // namespace ProducerProductionSpeedUpComponentSystem
}  // namespace game
