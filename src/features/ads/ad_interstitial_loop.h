// The countdown to the next interstitial, which runs faster while the player leaves the screen alone.
#pragma once

#include <cstdint>
#include <vector>

#include "core/entity/entity.h"
#include "core/time/time_scale_component.h"

namespace game {

struct WrapRepeatedRestTimer;

struct AdInterstitialLoopComponent final : Entity {
    static constexpr std::int64_t defaultDeltaTime = TimeScaleComponent::milliSecondUnit;

    void Awake();

    Ref<WrapRepeatedRestTimer> spawnTimer;
    std::int64_t dt = defaultDeltaTime;      // what one second takes off the countdown
    std::vector<std::int64_t> blockKeyList;  // the loop stays stopped while it holds any
};

namespace AdInterstitialLoopComponentSystem {

[[nodiscard]] bool CanStart(const AdInterstitialLoopComponent& self);
// Leaves a running countdown as it is.
void Start(AdInterstitialLoopComponent& self);
void Stop(AdInterstitialLoopComponent& self);
// From its full length. The idle countdown is not touched.
void ReStart(AdInterstitialLoopComponent& self);
void FinishSpawn(AdInterstitialLoopComponent& self);

[[nodiscard]] bool HasBlockKey(const AdInterstitialLoopComponent& self);
void AddBlockKey(AdInterstitialLoopComponent& self, std::int64_t key);
void RemoveBlockKey(AdInterstitialLoopComponent& self, std::int64_t key);

void SetDeltaTime(AdInterstitialLoopComponent& self, std::int64_t dt);
void ResetDeltaTime(AdInterstitialLoopComponent& self);

}  // namespace AdInterstitialLoopComponentSystem

// A component of the loop: counts the time since the last touch.
struct AdInterstitialLoopIdleSpeedUpComponent final : Entity {
    void Awake();

    int speedUpMulValue = 1;
};

namespace AdInterstitialLoopIdleSpeedUpComponentSystem {

void Start(AdInterstitialLoopIdleSpeedUpComponent& self);
void Finish(AdInterstitialLoopIdleSpeedUpComponent& self);
// The player has touched the screen.
void OnAction(AdInterstitialLoopIdleSpeedUpComponent& self);

}  // namespace AdInterstitialLoopIdleSpeedUpComponentSystem

void AdInterstitialSpawnTimer(AdInterstitialLoopComponent& loop);
void AdInterstitialLoopIdleSpeedUpComponentTimer(AdInterstitialLoopIdleSpeedUpComponent& idle);

}  // namespace game
