// The side bar's two boosts for an advertisement: double income, and double speed for customers and conveyors.
#pragma once

#include "config/rows/offers.h"
#include "core/serialization/archive.h"
#include "features/boosts/timed_boost.h"
#include "model/rules/config_id.h"

namespace game {

struct DailyMidnightCycleEvent;

struct SideBarAd final : TimedBoost, ISerializeToEntity {
    void Awake(int type);
    void Deserialize();
    void Members(Archive& archive) { archive(componentsDB, featureComponent, childrenDB, Id, dailyTimes, actionTimer); }
    void Verify() const;
    [[nodiscard]] const DocSideBarAd& DocData() const;
};

struct SideBarFeatureActivateEvent {
    Ref<SideBarAd> data;
};
struct SideBarAdActionStartEvent {
    Ref<SideBarAd> data;
};
struct SideBarAdActionStopEvent {
    Ref<SideBarAd> data;
};
struct SideBarAdReappearFinishEvent {
    Ref<SideBarAd> data;
};
struct SideBarAdDailyTimesResetEvent {
    Ref<SideBarAd> data;
};

namespace SideBarAdSystem {

void Activate(SideBarAd& self, int producerId, int level);
// The factor: the row's while the effect runs, else 1.
[[nodiscard]] float GetValue(const SideBarAd& self);

// Starts the effect or lengthens it. Only this one of the three announces a start.
void ClaimAdReward(SideBarAd& self);
bool ClaimGemReward(SideBarAd& self);
void StartAction(SideBarAd& self);
// Whatever the day's count.
[[nodiscard]] bool CanClaimGemReward(const SideBarAd& self);

// Seconds, seconds and gems.
[[nodiscard]] int GetActionDuration(const SideBarAd& self);
[[nodiscard]] int GetCoolDownDuration(const SideBarAd& self);
[[nodiscard]] int GetGemRewardCost(const SideBarAd& self);

// A loaded effect counts in the economy at once, but does not tick until this.
void ContinueActionTimer(SideBarAd& self);
void FinishAction(SideBarAd& self);
void StartReappear(SideBarAd& self);
void FinishReappear(SideBarAd& self);
void DailyTimesReset(SideBarAd& self);

}  // namespace SideBarAdSystem

// A component of the scene. Its children are the boosts, in table order.
struct SideBarAdComponent final : Entity, ISerializeToEntity {
    void Awake();
    void Deserialize();
    void Members(Archive& archive) { archive(componentsDB, childrenDB, Id); }
    void Verify() const;
};

namespace SideBarAdComponentSystem {

[[nodiscard]] Ref<SideBarAd> GetChild(const SideBarAdComponent& self, ESideBarAdType type);
using game::GetChildDict;
void SetAdRewardEvent(SideBarAd& boost);

}  // namespace SideBarAdComponentSystem

void SideBarAdStartTimer(SideBarAd& boost);
void DailyMidnightCycleEventSideBarAdReset(EntityScene& scene, const DailyMidnightCycleEvent& event);

}  // namespace game
