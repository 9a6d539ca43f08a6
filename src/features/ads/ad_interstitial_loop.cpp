/*
 * Runs two countdowns. The spawn timer loses dt at each run and ends by asking the parent to show
 * an interstitial; the idle timer multiplies dt when it ends, so the wait shortens while nobody
 * touches the screen. OnAction puts dt back. Starting and restarting both pass CanStart, so
 * neither an inactive switch nor a held block key lets the countdown begin.
 */
#include "features/ads/ad_interstitial_loop.h"

#include <algorithm>

#include "config/config.h"
#include "core/time/timer_invoke_type.h"
#include "features/ads/ad_component.h"
#include "model/rules/rest_timer.h"

namespace game {

void AdInterstitialLoopComponent::Awake() {
    spawnTimer = WrapRepeatedRestTimerFactory::NewChild(*this);
    AddComponent<AdInterstitialLoopIdleSpeedUpComponent>();
}

namespace AdInterstitialLoopComponentSystem {

bool CanStart(const AdInterstitialLoopComponent& self) {
    return AdInterstitialComponentSystem::IsActivate(self.RequireParent<AdInterstitialComponent>()) &&
           !HasBlockKey(self);
}

void Start(AdInterstitialLoopComponent& self) {
    if (!CanStart(self)) return;
    WrapRepeatedRestTimerSystem::Start(*self.spawnTimer, TimerInvokeType::AdInterstitialLoopSpawn,
                                       Config().TbAdConfig.AdInterstitialLoopSpawnDuration, self);
    AdInterstitialLoopIdleSpeedUpComponentSystem::Start(self.Require<AdInterstitialLoopIdleSpeedUpComponent>());
}

// Halts the spawn timer alone. The idle timer is not stopped, and dt keeps whatever value it has
// reached.
void Stop(AdInterstitialLoopComponent& self) { WrapRepeatedRestTimerSystem::Stop(*self.spawnTimer); }

void ReStart(AdInterstitialLoopComponent& self) {
    if (CanStart(self)) WrapRepeatedRestTimerSystem::ReStart(*self.spawnTimer, self);
}

void FinishSpawn(AdInterstitialLoopComponent& self) {
    AdInterstitialComponentSystem::Show(self.RequireParent<AdInterstitialComponent>());
}

bool HasBlockKey(const AdInterstitialLoopComponent& self) { return !self.blockKeyList.empty(); }

// Keys are not merged: adding 7 twice takes two removals of 7 before the loop can start.
void AddBlockKey(AdInterstitialLoopComponent& self, std::int64_t key) {
    self.blockKeyList.push_back(key);
    Stop(self);
}

void RemoveBlockKey(AdInterstitialLoopComponent& self, std::int64_t key) {
    const auto found = std::ranges::find(self.blockKeyList, key);
    if (found != self.blockKeyList.end()) self.blockKeyList.erase(found);
    // Called whether or not the key was found; CanStart still refuses while other keys remain.
    Start(self);
}

void SetDeltaTime(AdInterstitialLoopComponent& self, std::int64_t dt) { self.dt = dt; }

void ResetDeltaTime(AdInterstitialLoopComponent& self) { self.dt = AdInterstitialLoopComponent::defaultDeltaTime; }

}  // namespace AdInterstitialLoopComponentSystem

void AdInterstitialLoopIdleSpeedUpComponent::Awake() {
    speedUpMulValue = Config().TbAdConfig.SpeedUpMulValue;
    WrapRepeatedRestTimerFactory::NewComponent(*this);
}

namespace AdInterstitialLoopIdleSpeedUpComponentSystem {

void Start(AdInterstitialLoopIdleSpeedUpComponent& self) {
    WrapRepeatedRestTimerSystem::Start(self.Require<WrapRepeatedRestTimer>(),
                                       TimerInvokeType::AdInterstitialLoopSpeedUp,
                                       Config().TbAdConfig.AdInterstitialLoopIdleSpeedUpDuration, self);
}

void Finish(AdInterstitialLoopIdleSpeedUpComponent& self) {
    // Multiplies the current dt, not the default: with a value of 2, two idle periods without a
    // touch make it four times the default.
    self.RequireParent<AdInterstitialLoopComponent>().dt *= self.speedUpMulValue;
}

void OnAction(AdInterstitialLoopIdleSpeedUpComponent& self) {
    // Drops all the gathered speed-up at once. What the faster steps have already taken off the
    // spawn countdown stays off.
    AdInterstitialLoopComponentSystem::ResetDeltaTime(self.RequireParent<AdInterstitialLoopComponent>());
    WrapRepeatedRestTimerSystem::ReStart(self.Require<WrapRepeatedRestTimer>(), self);
}

}  // namespace AdInterstitialLoopIdleSpeedUpComponentSystem

void AdInterstitialSpawnTimer(AdInterstitialLoopComponent& loop) {
    // With dt at twice the default, the countdown needs half as many runs.
    if (WrapRepeatedRestTimerSystem::Run(*loop.spawnTimer, loop.dt))
        AdInterstitialLoopComponentSystem::FinishSpawn(loop);
}

void AdInterstitialLoopIdleSpeedUpComponentTimer(AdInterstitialLoopIdleSpeedUpComponent& idle) {
    if (WrapRepeatedRestTimerSystem::Run(idle.Require<WrapRepeatedRestTimer>())) {
        AdInterstitialLoopIdleSpeedUpComponentSystem::Finish(idle);
    }
}

}  // namespace game
