// The scene's advertising root, with the interstitial switch and the count of declined offers.
#pragma once

#include "core/serialization/archive.h"

namespace game {

struct AdInterstitialLoopComponent;

// The loop's countdown has run out.
struct AdInterstitialShowEvent {};

// Nothing publishes these two: advertisements are always on.
struct EnableAdEvent {};
struct RemoveAdEvent {};

// Every so many declined offers bring an interstitial at once, with no notice.
struct AdInterstitialCounterComponent final : Entity {
    void Awake(int maxCount);
};

namespace AdInterstitialCounterComponentSystem {

// Counts only while the interstitial switch is on.
void Add(AdInterstitialCounterComponent& self);
void Show(AdInterstitialCounterComponent& self);
void Reset(AdInterstitialCounterComponent& self);

}  // namespace AdInterstitialCounterComponentSystem

// Only its switch is saved: the counter and the loop start afresh in every run.
struct AdInterstitialComponent final : Entity, ISerializeToEntity {
    void Awake();
    void Deserialize();
    void Members(Archive& archive) { archive(componentsDB, childrenDB, Id); }
    void Verify() const;

    Ref<AdInterstitialCounterComponent> noThanksAdInterCounterComponent;
};

namespace AdInterstitialComponentSystem {

void Activate(AdInterstitialComponent& self, int producerId, int level);
[[nodiscard]] bool IsActivate(const AdInterstitialComponent& self);
void Show(AdInterstitialComponent& self);
[[nodiscard]] AdInterstitialLoopComponent& GetAdInterstitialLoop(const AdInterstitialComponent& self);

}  // namespace AdInterstitialComponentSystem

struct AdComponent final : Entity, ISerializeToEntity {
    void Awake();
    void Members(Archive& archive) { archive(componentsDB, childrenDB, Id); }
    void Verify() const;
};

namespace AdComponentSystem {

// Asked before any advertisement is offered.
[[nodiscard]] bool IsAdEnable(const AdComponent& self);
[[nodiscard]] AdInterstitialComponent& GetAdInterstitial(const AdComponent& self);

}  // namespace AdComponentSystem

// Both take any entity of the scene.
[[nodiscard]] AdComponent& AdsOf(const Entity& entity);
void CountDeclinedOffer(const Entity& entity);

}  // namespace game
