// A world's two boosts for three producers drawn at random: a better price, or fewer actions for an item.
#pragma once

#include <vector>

#include "config/rows/offers.h"
#include "core/serialization/archive.h"
#include "features/boosts/timed_boost.h"
#include "model/rules/config_id.h"

namespace game {

struct Producer;

// The address of a producer. A plain record, which hangs nowhere in the tree.
struct EntityInfo final : Entity, ISerializeToEntity {
    void Members(Archive& archive) {
        archive(componentsDB, worldConfigId, childrenDB, Id, ParentConfigId, selfConfigId);
    }

    int worldConfigId = 0;
    int ParentConfigId = 0;  // its line
    int selfConfigId = 0;
};

struct SideBarSelectiveFeature final : TimedBoost, ISerializeToEntity {
    void Awake(int type);
    void Deserialize();
    void Members(Archive& archive) {
        archive(componentsDB, featureComponent, childrenDB, Id, dailyTimes, actionTimer, selectedProducerInfos,
                hasChoseItems);
    }
    void Verify() const;
    [[nodiscard]] const DocSideBarSelectiveFeature& DocData() const;

    // Outlasts the effect, so that the handlers of its end know whom it was on.
    std::vector<Owned<EntityInfo>> selectedProducerInfos;
    bool hasChoseItems = false;  // the present offer has drawn its producers
    bool isSpawn = false;        // the offer's button is up; not saved
};

struct SideBarSelectiveFeatureFeatureActivateEvent {
    Ref<SideBarSelectiveFeature> data;
};
struct SideBarSelectiveFeatureStartReappearEvent {
    Ref<SideBarSelectiveFeature> data;
};
struct SideBarSelectiveFeatureReappearFinishEvent {
    Ref<SideBarSelectiveFeature> data;
};
struct SideBarSelectiveFeatureActionStartEvent {
    Ref<SideBarSelectiveFeature> data;
};
struct SideBarSelectiveFeatureActionStopEvent {
    Ref<SideBarSelectiveFeature> data;
};
struct SideBarSelectiveFeatureDailyTimesResetEvent {
    Ref<SideBarSelectiveFeature> data;
};

namespace SideBarSelectiveFeatureSystem {

// The first offer comes one delay after the switch goes on.
void Activate(SideBarSelectiveFeature& self, int producerId, int level);

// The row's value while it takes effect on that producer; else 1 for the price and 0 for the actions.
[[nodiscard]] float GetValue(const SideBarSelectiveFeature& self, const Producer& producer);
[[nodiscard]] bool IsTakeEffect(const SideBarSelectiveFeature& self, const Producer& producer);
[[nodiscard]] bool IsContainInChooseItem(const SideBarSelectiveFeature* self, const Producer& producer);
[[nodiscard]] Ref<Producer> GetProducerFromInfo(const SideBarSelectiveFeature& self, const EntityInfo& info);

// Draws up to three of the world's bought producers, once an offer.
void ChooseItems(SideBarSelectiveFeature& self);

// Starts the effect or lengthens it. Only this one of the three announces a start.
void ClaimAdReward(SideBarSelectiveFeature& self);
bool ClaimGemReward(SideBarSelectiveFeature& self);
void StartAction(SideBarSelectiveFeature& self);
// Whatever the day's count.
[[nodiscard]] bool CanClaimGemReward(const SideBarSelectiveFeature& self);

// Seconds, seconds and gems.
[[nodiscard]] int GetActionDuration(const SideBarSelectiveFeature& self);
[[nodiscard]] int GetCoolDownDuration(const SideBarSelectiveFeature& self);
[[nodiscard]] int GetGemRewardCost(const SideBarSelectiveFeature& self);

// The offer was declined: unless the effect runs, the choice is dropped and the delay starts.
void StartNewOne(SideBarSelectiveFeature& self);
void CheckStartSpawnTimer(SideBarSelectiveFeature& self);
void StartReappear(SideBarSelectiveFeature& self);
void FinishReappear(SideBarSelectiveFeature& self);

// After a load: a saved effect ticks on; without one, the offer waits a full delay again.
void ContinueActionTimer(SideBarSelectiveFeature& self);
void FinishAction(SideBarSelectiveFeature& self);
// Midnight does not call this.
void DailyTimesReset(SideBarSelectiveFeature& self);

}  // namespace SideBarSelectiveFeatureSystem

// A component of a World. Its children are the boosts, in table order.
struct SideBarSelectiveFeatureComponent final : Entity, ISerializeToEntity {
    void Awake();
    void Deserialize();
    void Members(Archive& archive) { archive(componentsDB, childrenDB, Id); }
    void Verify() const;
};

namespace SidebarSelectiveFeatureComponentSystem {

[[nodiscard]] Ref<SideBarSelectiveFeature> GetChild(const SideBarSelectiveFeatureComponent& self,
                                                    ESideBarSelectiveFeatureType type);
using game::GetChildDict;
void SetAdRewardEvent(SideBarSelectiveFeature& boost);

}  // namespace SidebarSelectiveFeatureComponentSystem

void SideBarSelectiveFeatureStartTimer(SideBarSelectiveFeature& boost);

}  // namespace game
