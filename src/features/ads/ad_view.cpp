/*
 * Turns requests for advertisements into service calls and ties the game clock to the notices that
 * come back. Awake registers the listeners; from then on a shown notice pauses the clock and stops
 * the interstitial loop, and a close or failure notice sets them going again. Callbacks pass
 * through WhileAlive, so those of a disposed entity do nothing.
 */
#include "features/ads/ad_view.h"

#include "core/time/time_scale_component.h"
#include "engine/engine.h"
#include "engine/services/device.h"
#include "engine/services/services.h"
#include "features/ads/ad_component.h"
#include "features/ads/ad_interstitial_loop.h"
#include "model/presentation_hooks.h"

namespace game {

namespace {

// The service may call back after the entity that asked is gone.
ADSdkWrapper::Action WhileAlive(Ref<Entity> owner, ADSdkWrapper::Action action) {
    // Wrapping an empty action would give a callable that looks set, and calling an empty
    // std::function throws.
    if (!action) return {};
    return [owner, action = std::move(action)] {
        if (owner) LogPrinter::Guard(action);
    };
}

AdInterstitialComponent& InterstitialOf(const AdViewComponent& self) {
    return AdComponentSystem::GetAdInterstitial(self.RequireParent<AdComponent>());
}

void PauseGame(AdViewComponent& self) {
    // A scene without a clock still gets its loop stopped and its count cleared.
    if (auto* clock = self.DomainScene().GetComponent<TimeScaleComponent>()) clock->Pause();
    const AdInterstitialComponent& interstitial = InterstitialOf(self);
    AdInterstitialLoopComponentSystem::Stop(AdInterstitialComponentSystem::GetAdInterstitialLoop(interstitial));
    AdInterstitialCounterComponentSystem::Reset(*interstitial.noThanksAdInterCounterComponent);
}

void OnInterstitialClosed(AdViewComponent& self) {
    AdViewComponentSystem::ResumeGame(self);
    // Only a closed interstitial leads here; one that failed just resumes the game.
    Present(&PresentationHooks::getRestReward);
}

}  // namespace

void AdViewComponent::Awake() {
    // The bare `this` is used only after WhileAlive has found the entity still there.
    const auto pause = WhileAlive(this, [this] { PauseGame(*this); });
    const auto resume = WhileAlive(this, [this] { AdViewComponentSystem::ResumeGame(*this); });

    // The notices that end an advertisement must resume the game, or the clock would stay paused
    // after a shown one.
    ADSdkWrapper::OnRewardShownEvent(pause);
    ADSdkWrapper::OnRewardLoadFailEvent(resume);
    ADSdkWrapper::OnRewardFailedToShowEvent(resume);
    ADSdkWrapper::OnRewardCloseEvent(resume);
    ADSdkWrapper::OnInterstitialShownEvent(pause);
    ADSdkWrapper::OnInterstitialLoadFailEvent(resume);
    ADSdkWrapper::OnInterstitialFailedToShowEvent(resume);
    ADSdkWrapper::OnInterstitialCloseEvent(WhileAlive(this, [this] { OnInterstitialClosed(*this); }));
}

namespace AdViewComponentSystem {

bool ShowRewarded(AdViewComponent& self, std::string_view eventName, ADSdkWrapper::Action successAction,
                  ADSdkWrapper::Action failAction) {
    // With an empty name, or with no advertisement ready, neither of the two actions runs.
    if (eventName.empty()) {
        LogPrinter::Error("ShowRewarded eventName 不可为空!!!!!!!!!!!!!!!!!!!!!!!");
    } else if (ADSdkWrapper::IsRewardADReady()) {
        ADSdkWrapper::ShowRewardAD(eventName, WhileAlive(self, std::move(successAction)),
                                   WhileAlive(self, std::move(failAction)));
    } else {
        Present(&PresentationHooks::showAdNotReady);
    }
    return false;
}

bool ShowInterstitial(AdViewComponent& /*self*/) {
    if (!ADSdkWrapper::IsInterstitialADReady()) return false;
    ADSdkWrapper::ShowInterstitialAD();
    return true;
}

void ShowRate(AdViewComponent& /*self*/) { engine::Engine::Current().GetServices().dialogs->ShowRatingPrompt(); }

void ResumeGame(AdViewComponent& self) {
    if (auto* clock = self.DomainScene().GetComponent<TimeScaleComponent>()) clock->Restart();
    const AdInterstitialComponent& interstitial = InterstitialOf(self);
    // Also reached after a failed load with no pause before it; a countdown that may run then
    // starts over from its full length.
    AdInterstitialLoopComponentSystem::ReStart(AdInterstitialComponentSystem::GetAdInterstitialLoop(interstitial));
    AdInterstitialCounterComponentSystem::Reset(*interstitial.noThanksAdInterCounterComponent);
}

}  // namespace AdViewComponentSystem

void ShowRewardedAd(Entity& owner, std::string_view eventName, ADSdkWrapper::Action onReward) {
    // `onReward` is tied to the owner here and to the view in ShowRewarded, so both must be alive
    // when the reward comes.
    AdViewComponentSystem::ShowRewarded(AdsOf(owner).Require<AdViewComponent>(), eventName,
                                        WhileAlive(owner, std::move(onReward)));
}

}  // namespace game
