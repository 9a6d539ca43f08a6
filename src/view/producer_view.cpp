/*
 * Builds a producer's truck on screen and keeps it in step with the producer's state. Load
 * instantiates the template and binds the looks and controls before it loads the cooking, which
 * uses the bound objects; it ends with a Refresh. Refresh derives the visible state anew from the
 * model, so it can be repeated after a change. Start and Stop hand over to the cooking and
 * customer systems, and a tap goes through OnOpenUpgradeUI to the scene's shared upgrade control.
 */
#include "view/producer_view.h"

#include "config/rows/production.h"
#include "core/assets/asset_management_helper.h"
#include "core/tasks/ko_task_helper.h"
#include "engine/animation/animator.h"
#include "model/player/game_stats.h"
#include "model/rules/level.h"
#include "model/world/producer.h"
#include "model/world/production_line.h"
#include "model/world/production_speed_up.h"
#include "ui/kit/panels/producer_unlock_info.h"
#include "ui/kit/panels/world_sounds.h"
#include "view/customer_process.h"
#include "view/people_queue_view.h"
#include "view/producer_upgrade_control.h"
#include "view/production_process.h"
#include "view/view_parts.h"

namespace game {

void ProducerView::Destroy() {
    AssetManagementHelper::ReleaseInstance(DomainScene(), templateObjTransform);
    // Ends the wait in PlayVFX, which would otherwise run on for a truck that is gone.
    cancellationToken1.Cancel();
}

namespace ProducerViewSystem {
namespace {

using BehaviourExtension::SetActive;

constexpr std::string_view kResetLooks = "餐车外观";
constexpr std::string_view kBoostEffectPoint = "疯狂锻造特效位置";
constexpr std::string_view kGuidePoint = "新手引导位置";
constexpr std::string_view kUpgradePanelPoint = "升级信息位置";
constexpr std::string_view kUpgradeOpener = "打开升级界面按钮";
constexpr std::string_view kUpgradeRedDot = "升级红点";
constexpr std::string_view kResetRedDot = "重置红点";

// The animator and the reset looks may be missing, and the code that uses them checks for that.
// The working look is required, because the cooking and the effects are looked up under it.
void BindLooks(ProducerView& self) {
    const SceneObject& object = *self.templateObjTransform;
    self.lockedTransform = object.Find(LookName::kLocked);
    self.availableWaitTransform = object.Find(LookName::kBuilding);
    self.unlockedTransform = RequireChild(object, LookName::kWorking);

    const SceneObject& working = *self.unlockedTransform;
    self.ProducerAnimator = working.Get<engine::Animator>();
    self.resetTransform = working.Find(kResetLooks);
    self.vfxPoint = working.Find(kBoostEffectPoint);
    self.hammerTransform = working.Find("Steam");
    self.reduceHammerTransform = working.Find("QuickCook");
}

void BindControls(ProducerView& self) {
    self.wrapCanvas = WrapCanvasSystem::Wrap(self, *self.templateObjTransform);
    self.uiUnlockedTransform = RequireChild(*self.wrapCanvas->trans, LookName::kWorking);

    const SceneObject& controls = *self.uiUnlockedTransform;
    self.upgradeInfoTransform = controls.Find(kUpgradePanelPoint);
    self.upgradeRedDotTransform = controls.Find(kUpgradeRedDot);
    self.resetRedDotTransform = controls.Find(kResetRedDot);
    RequireChild(controls, kUpgradeOpener).Get<Button>()->onClick.Add(Calling(OnOpenUpgradeUI, self));
}

KoTask<> LoadUnlockInfo(ProducerView& self) {
    self.esProducerUnlockInfo = AddPanel<ESProducerUnlockInfo>(self, "ES_ProducerUnlockInfo");
    ESProducerUnlockInfoSystem::RegisterUIEvent(*self.esProducerUnlockInfo);
    ESProducerUnlockInfoSystem::ShowWindow(*self.esProducerUnlockInfo, &GetProducer(self));
    co_return;
}

// At most one dot shows, and a reset outranks a level-up: a producer that can do both shows the
// reset dot alone.
void RefreshRedDot(const ProducerView& self) {
    const bool canReset = ProducerSystem::CanReset(GetProducer(self));
    SetActive(self.upgradeRedDotTransform, !canReset && ProducerSystem::CanLevelUp(GetProducer(self)));
    SetActive(self.resetRedDotTransform, canReset);
}

// The finger is for the first producer alone, and only until hasClickProducer is set; before that
// it comes and goes with whether a level-up is possible.
void RefreshGuide(ProducerView& self) {
    const Producer& producer = GetProducer(self);
    const bool isWanted = ConfigIdOf(producer) == kFirstProducerId && !GameStatsOf(self).hasClickProducer &&
                          ProducerSystem::CanLevelUp(producer);
    self.beginnerGuideFingerView.ShowIf(isWanted, self, EBeginnerGuideFingerType::UI3D,
                                        self.unlockedTransform->Find(kGuidePoint));
}

void RefreshResetLevel(const ProducerView& self) {
    if (!self.resetTransform) return;
    const int resets = ResetCountOf(GetProducer(self));
    // Child i is the look after i resets: with three children and one reset, child 1 is shown and
    // children 0 and 2 are hidden.
    for (int i = 0; i < self.resetTransform->ChildCount(); ++i) self.resetTransform->Child(i).SetActive(i == resets);
}

}  // namespace

Producer& GetProducer(const ProducerView& self) { return self.RequireParent<Producer>(); }

KoTask<> Load(ProducerView& self, Handle<SceneObject> parentTransform) {
    self.templateObjTransform = co_await AssetManagementHelper::InstantiateAsync(
        self.DomainScene(), GetProducer(self).DocData().Path, parentTransform);
    BindLooks(self);
    BindControls(self);
    ProducerViewCustomerProcessSystem::LoadCustomerPath(self);
    // Both tasks are collected here and awaited together below, so the customer queue is set up
    // without waiting for them to finish.
    const std::vector loads{LoadUnlockInfo(self), ProducerViewProductionProcessSystem::LoadProductionProcess(self)};
    self.peopleQueueComponentView = self.AddComponent<PeopleQueueComponentView>();
    PeopleQueueComponentViewSystem::Load(*self.peopleQueueComponentView, self.templateObjTransform);
    co_await KoTaskHelper::WaitAll(loads);
    Refresh(self);
}

void Start(ProducerView& self) {
    ProducerViewProductionProcessSystem::StartProduction(self).Coroutine();
    ProducerViewCustomerProcessSystem::StartCustomer(self);
    ProducerViewCustomerProcessSystem::StartDialogue(self);
}

// StopProduction throws away the item in the making, so a later Start begins a new one from its
// first action.
void Stop(ProducerView& self) {
    ProducerViewProductionProcessSystem::StopProduction(self);
    ProducerViewCustomerProcessSystem::StopCustomer(self);
    ProducerViewCustomerProcessSystem::StopDialogue(self);
}

float GetScaleDeltaTime(const ProducerView& self) {
    const auto* speedUp = GetProducer(self).GetComponent<ProducerProductionSpeedUpComponent>();
    // Having the component is not enough; alreadySpeedUp must be set, too. With a speedUpMulValue
    // of 2, a frame of 0.02 s counts as 0.04 s of cooking.
    const float factor = speedUp && speedUp->alreadySpeedUp ? speedUp->speedUpMulValue : 1;
    return engine::Engine::Current().DeltaTime() * factor;
}

void Refresh(ProducerView& self) {
    const Producer& producer = GetProducer(self);
    const bool isOnMap = IsUnlock(ProducerSystem::GetProductionLine(producer));
    SetActive(self.templateObjTransform, isOnMap);
    // A truck on a locked street is hidden, so nothing below needs updating for it. The second
    // check covers a call that arrives before Load has bound the template.
    if (!isOnMap || !self.unlockedTransform) return;

    if (self.esProducerUnlockInfo) ESProducerUnlockInfoSystem::Refresh(*self.esProducerUnlockInfo);
    if (const auto* control = UpgradeControlOf(self)) ProducerUpgrade3DViewControlSystem::Refresh(*control);

    // StartProduction checks IsManualAvailable as well, so the controls and the cooking become
    // available on the same condition.
    SetActive(self.uiUnlockedTransform, FeatureGroup::IsManualAvailable(producer));
    RefreshLooks(self, producer);
    RefreshRedDot(self);
    RefreshGuide(self);
    RefreshResetLevel(self);
}

void PlayUnlockAni(const ProducerView& self) {
    if (self.ProducerAnimator) self.ProducerAnimator->SetTrigger("Unlock");
}

void PlayResetAni(const ProducerView& self) {
    if (self.ProducerAnimator) self.ProducerAnimator->SetTrigger("Reset");
}

// The click is recorded before RefreshGuide, which reads it and takes the guide finger away. Show
// is not awaited, so the guide does not wait for the panel.
void OnOpenUpgradeUI(ProducerView& self) {
    Producer& producer = GetProducer(self);
    GameStatsOf(self).hasClickProducer = true;
    PlayUpgradeSoundIn(ProducerSystem::GetWorld(producer));
    ProducerUpgrade3DViewControlSystem::Show(Checked(UpgradeControlOf(self)), producer);
    RefreshGuide(self);
}

}  // namespace ProducerViewSystem
}  // namespace game
