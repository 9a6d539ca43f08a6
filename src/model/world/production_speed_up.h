// A short burst of speed on a producer's production clock. Not saved.
#pragma once

#include "core/entity/entity.h"

namespace game {

struct ProducerProductionSpeedUpComponent final : Entity {
    void Awake();
    void Update();

    float speedUpMulValue = 1;
    bool alreadySpeedUp = false;
    float productionSpeedUpDuration = 0;  // seconds
    float speedUpTime = 0;                // seconds of it that have run
};

namespace ProducerProductionSpeedUpComponentSystem {

// During a burst it starts the duration again, and does not multiply the speed twice.
void OnAction(ProducerProductionSpeedUpComponent& self);
void Finish(ProducerProductionSpeedUpComponent& self);

}  // namespace ProducerProductionSpeedUpComponentSystem
}  // namespace game
