// The device itself: its screen and its vibration motor.
#pragma once

#include "core/entity/entity.h"

namespace game {

// Keeps the screen awake.
struct DeviceViewComponent final : Entity {
    void Awake();
};

namespace DeviceViewComponentSystem {

void SetFrameRate(const DeviceViewComponent& self);

}  // namespace DeviceViewComponentSystem

struct VibrationViewComponent final : Entity {
    // One light pulse, unless the player has switched vibration off.
    void Play() const;
};

}  // namespace game
