/*
 * Keeps the interstitial switch and the two ways to an interstitial. Declined offers go through
 * CountDeclinedOffer to the counter, which asks the view to show one directly when a round is
 * full. The loop's countdown ends instead in an AdInterstitialShowEvent on the scene. Activating
 * the switch starts the loop; while it is off, the counter ignores declines and the loop refuses
 * to start.
 */
#include "features/ads/ad_component.h"

#include "config/config.h"
#include "core/events/entity_event_system.h"
#include "core/serialization/restored.h"
#include "features/ads/ad_interstitial_loop.h"
#include "features/ads/ad_view.h"
#include "model/rules/counters.h"
#include "model/rules/feature_switch.h"

namespace game {
namespace {

// A loaded game does not consult the table's NoThanksCount.
constexpr int kDeclinesAfterLoad = 3;

// Awake and Deserialize must both come through here: the counter and the loop are made anew, and
// CountDeclinedOffer needs the Ref to be set.
void AddUnsavedParts(AdInterstitialComponent& self, int maxDeclines) {
    self.noThanksAdInterCounterComponent = self.AddChild<AdInterstitialCounterComponent>(maxDeclines);
    self.AddComponent<AdInterstitialLoopComponent>();
}

}  // namespace

// With a maximum of 3, two declines only count; the third shows an interstitial and begins the
// next round.
void AdInterstitialCounterComponent::Awake(int maxCount) { AddComponent<WrapCounter>(maxCount, /*isResetAtMax=*/true); }

namespace AdInterstitialCounterComponentSystem {

void Add(AdInterstitialCounterComponent& self) {
    if (!AdInterstitialComponentSystem::IsActivate(self.RequireParent<AdInterstitialComponent>())) return;
    if (WrapCounterSystem::AddCount(self.Require<WrapCounter>(), 1)) Show(self);
}

void Show(AdInterstitialCounterComponent& self) {
    // The result is not used, so a round that fills with no interstitial ready passes without one.
    AdViewComponentSystem::ShowInterstitial(AdsOf(self).Require<AdViewComponent>());
}

void Reset(AdInterstitialCounterComponent& self) { WrapCounterSystem::ResetCount(self.Require<WrapCounter>()); }

}  // namespace AdInterstitialCounterComponentSystem

void AdInterstitialComponent::Awake() {
    WrapFeatureComponentFactory::NewComponent(*this, Config().TbAdConfig.AdInterstitialFeatureId);
    AddUnsavedParts(*this, Config().TbAdConfig.NoThanksCount);
}

void AdInterstitialComponent::Deserialize() { AddUnsavedParts(*this, kDeclinesAfterLoad); }

void AdInterstitialComponent::Verify() const { Restored::RequireComponents<WrapFeatureComponent>(*this); }

namespace AdInterstitialComponentSystem {

void Activate(AdInterstitialComponent& self, int producerId, int level) {
    // The switch has to be on before Start, because CanStart reads it and would turn the loop
    // away.
    if (WrapFeatureComponentSystem::Activate(self.Require<WrapFeatureComponent>(), producerId, level)) {
        AdInterstitialLoopComponentSystem::Start(GetAdInterstitialLoop(self));
    }
}

bool IsActivate(const AdInterstitialComponent& self) { return self.Require<WrapFeatureComponent>().active; }

void Show(AdInterstitialComponent& self) { EntityEventSystem::Publish(self.DomainScene(), AdInterstitialShowEvent{}); }

AdInterstitialLoopComponent& GetAdInterstitialLoop(const AdInterstitialComponent& self) {
    return self.Require<AdInterstitialLoopComponent>();
}

}  // namespace AdInterstitialComponentSystem

// The AdViewComponent is not made here, yet the counter's Show requires it on this same entity.
void AdComponent::Awake() { AddComponent<AdInterstitialComponent>(); }

void AdComponent::Verify() const { Restored::RequireComponents<AdInterstitialComponent>(*this); }

namespace AdComponentSystem {

bool IsAdEnable(const AdComponent& /*self*/) { return true; }

AdInterstitialComponent& GetAdInterstitial(const AdComponent& self) { return self.Require<AdInterstitialComponent>(); }

}  // namespace AdComponentSystem

AdComponent& AdsOf(const Entity& entity) { return entity.DomainScene().Require<AdComponent>(); }

void CountDeclinedOffer(const Entity& entity) {
    AdInterstitialCounterComponentSystem::Add(
        *AdComponentSystem::GetAdInterstitial(AdsOf(entity)).noThanksAdInterCounterComponent);
}

}  // namespace game
