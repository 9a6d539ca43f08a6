// The gifts that fly across the world now and then: faster cooks, money at once, or a sale button that presses itself.
#pragma once

#include <string>

#include "config/rows/offers.h"
#include "core/serialization/archive.h"
#include "core/tasks/ko_task.h"
#include "model/rules/config_id.h"
#include "model/rules/counters.h"
#include "model/rules/feature_switch.h"
#include "model/rules/timers.h"

namespace game {

// One kind of gift.
struct FlyingObject final : Entity, ISerializeToEntity {
    void Awake(int type);
    void Deserialize();
    void Members(Archive& archive) { archive(componentsDB, actionTimer, childrenDB, Id); }
    void Verify() const;
    [[nodiscard]] const DocFlyingObject& DocData() const;

    Owned<WrapRepeatedRestTimer> actionTimer;  // the effect is on while this has a timer
    std::string adRewardEvent;                 // the name under which its advertisement is shown; not saved
};

struct FlyingObjectActionStartEvent {
    Ref<FlyingObject> data;
};
struct FlyingObjectActionStopEvent {
    Ref<FlyingObject> data;
};

// Wired by app/. Without it no gift is sent up.
struct FlyingObjectViewHooks {
    // Gives the gift its view, unless it has one. A load that fails must leave it without.
    KoTask<> (*load)(FlyingObject& gift);
    // Sets it flying. The view calls StartReappear when it has flown away; the gift window does when it closes.
    void (*appear)(FlyingObject& gift);
};

namespace FlyingObjectSystem {

// The row's value while the effect runs, else 0.
[[nodiscard]] float GetValue(const FlyingObject& self);

// The reward of the two timed kinds: starts the effect or lengthens it.
void ClaimActionAdReward(FlyingObject& self);
// Seconds.
[[nodiscard]] int GetActionDuration(const FlyingObject& self);

// The reward of the money gift, and how much that is now.
void ClaimMoneyAdReward(FlyingObject& self);
[[nodiscard]] double GetADReward(const FlyingObject& self);

void AutoCollect(FlyingObject& self);
void FinishAction(FlyingObject& self);
void ContinueActionTimer(FlyingObject& self);

}  // namespace FlyingObjectSystem

// A component of the scene. Its FlyingObject children are the kinds, in table order.
struct FlyingObjectComponent final : Entity, ISerializeToEntity {
    void Awake();
    void Deserialize();
    void Members(Archive& archive) { archive(componentsDB, featureComponent, childrenDB, Id, dailyTimes); }
    void Verify() const;

    Owned<WrapFeatureComponent> featureComponent;
    Owned<WrapDailyTimes> dailyTimes;      // saved, but nothing counts with it
    Ref<WrapRepeatedTimer> reappearTimer;  // the delay until the next gift; not saved
};

namespace FlyingObjectComponentSystem {

void Activate(FlyingObjectComponent& self, int producerId, int level);

// Leaves a running delay as it is.
void StartReappear(FlyingObjectComponent& self);
// Sends up a gift whose effect is not running. With none, or when its view fails, the delay starts again.
void FinishReappear(FlyingObjectComponent& self);
// Among the gifts whose effect is not running; null when there is none.
[[nodiscard]] FlyingObject* RandomFlyingObject(const FlyingObjectComponent& self);

// After a load: saved effects tick on, and the delay starts.
void ContinueActionTimer(FlyingObjectComponent& self);

[[nodiscard]] Ref<FlyingObject> GetChild(const FlyingObjectComponent& self, EFlyingObjectType type);
using game::GetChildDict;
void SetAdRewardEvent(FlyingObject& gift);

}  // namespace FlyingObjectComponentSystem

void FlyingObjectAdStartTimer(FlyingObject& gift);

}  // namespace game
