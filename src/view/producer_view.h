// A truck on screen: its looks, its controls, and the state of its cooking, its customers and its sales.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "client/guide_finger.h"
#include "core/entity/entity.h"
#include "core/tasks/ko_cancellation_token.h"
#include "core/tasks/ko_task.h"
#include "core/util/scene_extensions.h"

namespace engine {
class Animator;
class Particles;
}  // namespace engine

namespace game {

struct ESProducerUnlockInfo;
struct People;
struct PeopleQueueComponentView;
struct Producer;
struct SkeletonViewComponent;
struct WrapCanvas;
struct WrapRepeatedRestTimer;

// A component of its Producer.
struct ProducerView final : Entity {
    void Awake() { dt = defaultDeltaTime; }
    void Update();  // the cooking clock, in production_process.cpp
    void Destroy();

    // Looks
    Handle<SceneObject> templateObjTransform;
    Handle<SceneObject> lockedTransform;
    Handle<SceneObject> unlockedTransform;  // holds the cook, the workbench, the route and the effects
    Handle<SceneObject> availableWaitTransform;
    Handle<SceneObject> resetTransform;  // has a child for each reset count
    Handle<engine::Animator> ProducerAnimator;

    // Controls
    Ref<WrapCanvas> wrapCanvas;
    Handle<SceneObject> uiUnlockedTransform;
    Handle<SceneObject> upgradeRedDotTransform;
    Handle<SceneObject> resetRedDotTransform;
    Handle<SceneObject> upgradeInfoTransform;  // where the upgrade panel stands
    Ref<ESProducerUnlockInfo> esProducerUnlockInfo;
    GuideFinger beginnerGuideFingerView;

    // Production. An item takes several actions.
    bool isProduction = false;
    float ProductionTime = 0;       // seconds into the current action
    float NeedProductionTime = 10;  // and its length
    int productionActionCount = 0;
    int productionActionMaxCount = 0;
    Ref<WrapRepeatedRestTimer> productionActionOnceTimer;
    std::int64_t defaultDeltaTime = 1000;
    std::int64_t dt = 0;  // milliseconds that a tick takes off that timer
    Ref<People> productionOperator;
    std::string waitForProductionAnimName = "吆喝";
    Handle<SceneObject> ProductionTransform;  // where the item in the making is shown
    Handle<SceneObject> itemStackTransform;
    Ref<SkeletonViewComponent> workStationSkeletonViewComponent;

    // Effects
    std::int64_t playVfxTime = 0;            // milliseconds into an action
    KoCancellationToken cancellationToken1;  // of that wait
    Handle<SceneObject> productionVFXTransform;
    Handle<engine::Particles> productionVfxObject;
    Handle<engine::Animator> upgradeStarAnimator;
    Handle<SceneObject> hammerTransform;
    Handle<SceneObject> reduceHammerTransform;  // replaces it during the quick-cook boost
    Handle<SceneObject> vfxPoint;
    Handle<SceneObject> crazyProductionVfxObject;  // at vfxPoint during the double-income boost

    // Customers and sales
    Handle<SceneObject> CustomerStartPoint;
    Handle<SceneObject> CustomerArrivePoint1;
    Handle<SceneObject> CustomerArrivePoint2;
    Handle<SceneObject> CustomerLeavePoint1;
    Handle<SceneObject> CustomerLeavePoint2;
    Ref<PeopleQueueComponentView> peopleQueueComponentView;
    std::vector<Ref<People>> CustomerList;
    bool IsStartCustomer = false;
    KoCancellationToken KoCancellationToken1;  // of the pause after a customer appears
    KoCancellationToken KoCancellationToken2;  // of the pause while the queue is full
    bool isSelling = false;
};

namespace ProducerViewSystem {

[[nodiscard]] Producer& GetProducer(const ProducerView& self);

// Leaves the truck stopped.
KoTask<> Load(ProducerView& self, Handle<SceneObject> parentTransform);

// The cooking, the customers and the cook's chatter. Starting twice starts nothing twice.
void Start(ProducerView& self);
void Stop(ProducerView& self);
// This frame's seconds of cooking. They pass while the game's timers are paused, too.
[[nodiscard]] float GetScaleDeltaTime(const ProducerView& self);

// Brings the whole look, and the upgrade panel, in line with the producer.
void Refresh(ProducerView& self);
void PlayUnlockAni(const ProducerView& self);
void PlayResetAni(const ProducerView& self);

// A tap on the truck.
void OnOpenUpgradeUI(ProducerView& self);

}  // namespace ProducerViewSystem
}  // namespace game
