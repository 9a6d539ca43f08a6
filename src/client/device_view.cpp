/*
 * Passes the game's wishes for screen, frame rate and vibration on to the engine.
 */
#include "client/device_view.h"

#include "engine/engine.h"
#include "engine/services/device.h"
#include "engine/services/services.h"
#include "model/player/player_info.h"

namespace game {
namespace {

constexpr int kFramesPerSecond = 60;
constexpr float kPulseAmplitude = 0.2f;
constexpr float kPulseFrequency = 0.3f;

}  // namespace

void DeviceViewComponent::Awake() { engine::Engine::Current().SetKeepsScreenAwake(true); }

void DeviceViewComponentSystem::SetFrameRate(const DeviceViewComponent&) {
    engine::Engine::Current().SetTargetFrameRate(kFramesPerSecond);
}

void VibrationViewComponent::Play() const {
    // The switch is read at each call, so a change by the player takes effect from the next pulse.
    if (!PlayerOf(*this).vibrationOn) return;
    engine::Engine::Current().GetServices().haptics->Pulse(kPulseAmplitude, kPulseFrequency);
}

}  // namespace game
