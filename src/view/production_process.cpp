/*
 * Runs the cooking loop of a truck. StartProduction makes an item and begins its first action with
 * ProcessOnce; Update adds up the frame time and, once the action's length is reached, calls
 * CheckProcess, which begins the next action or finishes the item and starts another. Finish moves
 * the item to the pile and then starts a sale. The producer's productionItem holds the item in the
 * making, and the view's isProduction says whether the clock runs. LoadProductionProcess must
 * finish first, since the loop uses the cook, the pile and the countdown it sets up.
 */
#include "view/production_process.h"

#include <algorithm>

#include "client/skeleton_view.h"
#include "core/assets/game_object_pool_container.h"
#include "core/time/time_scale_component.h"
#include "core/time/timer_invoke_type.h"
#include "engine/animation/animator.h"
#include "engine/animation/particles.h"
#include "model/economy/numerical_calculation.h"
#include "model/presentation_hooks.h"
#include "model/world/item.h"
#include "model/world/people.h"
#include "model/world/producer.h"
#include "view/item_stack_view.h"
#include "view/item_view.h"
#include "view/people_view.h"
#include "view/production_effects.h"
#include "view/sale_process.h"
#include "view/view_parts.h"

namespace game {

void ProducerView::Update() {
    if (!isProduction) return;
    ProductionTime += ProducerViewSystem::GetScaleDeltaTime(*this);
    if (ProductionTime < NeedProductionTime) return;
    // Switched off before CheckProcess, because ProcessOnce switches it on again for the next
    // action. Time beyond the action's length is dropped, so a frame ends at most one action.
    isProduction = false;
    ProducerViewProductionProcessSystem::CheckProcess(*this);
}

namespace ProducerViewProductionProcessSystem {
namespace {

namespace Pace = NumericalCalculationComponentProducerOperatorSystem;
using ProducerViewSystem::GetProducer;

constexpr std::string_view kCookPoint = "操作员位置";
constexpr std::string_view kWorkbench = "工作台位置";
constexpr std::string_view kPilePoint = "工作台位置/物品堆叠";
constexpr std::string_view kMakingPoint = "工作台位置/生产位置";
constexpr std::string_view kStarEffect = "工作台位置/升级特效";
constexpr std::string_view kActionEffectPoint = "制作特效位置";

constexpr float kEffectShareOfAction = 0.8f;
constexpr std::int64_t kShortestCountdown = 100;

PeopleView& CookOf(const ProducerView& self) { return self.productionOperator->Require<PeopleView>(); }

void StopCountdown(const ProducerView& self) {
    if (self.productionActionOnceTimer) WrapRepeatedRestTimerSystem::Stop(*self.productionActionOnceTimer);
}

}  // namespace

KoTask<> LoadProductionProcess(ProducerView& self) {
    const Producer& producer = GetProducer(self);
    const SceneObject& truck = *self.unlockedTransform;
    self.productionOperator = self.AddChild<People>(producer.DocData().PeopleId);
    const KoTask<> cookLoad =
        PeopleViewSystem::Load(self.productionOperator->AddComponent<PeopleView>(), truck.Find(kCookPoint));

    self.itemStackTransform = truck.Find(kPilePoint);
    self.ProductionTransform = truck.Find(kMakingPoint);
    if (const auto stars = truck.Find(kStarEffect)) self.upgradeStarAnimator = stars->Get<engine::Animator>();
    ProducerTextViewComponentSystem::Load(self.AddComponent<ProducerTextViewComponent>(), self.uiUnlockedTransform);

    self.productionVFXTransform = truck.Find(kActionEffectPoint);
    const auto effect = co_await GameObjectPoolContainerSystem::FetchAsync(
        ScenePool(), GameObjectPoolPath::ProductionVFX, self.productionVFXTransform);
    self.productionVfxObject = effect->GetInChildren<engine::Particles>();

    auto& pile = self.AddComponent<ItemStackComponentView>();
    ItemStackViewComponentSystem::Load(pile, self.itemStackTransform);
    ItemStackViewComponentSystem::SetMaxCount(pile, Pace::GetProducerItemStackALayerMaxCount(producer),
                                              Pace::GetProducerItemStackMaxLayerCountBase(producer));

    self.productionActionOnceTimer = WrapRepeatedRestTimerFactory::NewChild(self);
    self.productionActionMaxCount = Pace::GetAProductMaxCount(producer);
    co_await cookLoad;
}

KoTask<> StartProduction(ProducerView& self) {
    Producer& producer = GetProducer(self);
    // isProduction turns true only in ProcessOnce, after the item's view has loaded. Until then it
    // is the check on productionItem that keeps a second call from making a second item.
    if (self.isProduction || !FeatureGroup::IsManualAvailable(producer) || producer.productionItem) co_return;
    self.productionActionCount = 0;
    Item& item = ProducerSystem::GenProductionItem(producer);
    // Read again for each item, so a changed count applies from the next item on, not halfway
    // through one.
    self.productionActionMaxCount = Pace::GetAProductMaxCount(producer);
    co_await ItemViewSystem::Load(item.AddComponent<ItemView>(), self.ProductionTransform);
    ProcessOnce(self);
    PlayProductionAnim(self);
}

void CheckStartProduction(ProducerView& self) {
    // The pile is looked at only here; Start, Restart and CheckProcess call StartProduction
    // directly, which does not ask whether there is room.
    if (!ItemStackViewComponentSystem::IsMaxCount(self.Require<ItemStackComponentView>())) {
        StartProduction(self).Coroutine();
    }
}

void StopProduction(ProducerView& self) {
    self.isProduction = false;
    self.ProductionTime = 0;
    StopCountdown(self);
    // The producer's field must be empty afterwards: Restart relies on it, since StartProduction
    // refuses to begin while an item is there.
    if (const Ref<Item> item = std::exchange(GetProducer(self).productionItem, nullptr)) item->Dispose();
    self.productionActionCount = 0;
}

void Restart(ProducerView& self) {
    StopProduction(self);
    StartProduction(self).Coroutine();
}

void ProcessOnce(ProducerView& self) {
    const Producer& producer = GetProducer(self);
    self.NeedProductionTime = Pace::GetProductionOnceTime(producer);
    self.ProductionTime = 0;
    const std::int64_t milliseconds = ToMilliseconds(self.NeedProductionTime);
    // For an action of 2 s this is 1600 of 2000 ms. It is set before PlayVFX, which reads it for
    // its wait.
    self.playVfxTime = static_cast<std::int64_t>(static_cast<float>(milliseconds) * kEffectShareOfAction);
    PlayVFX(self, producer.productionItem);
    // An action of 0.05 s would give 50 ms, so the countdown is raised to 100 ms. Update goes by
    // NeedProductionTime, so the action itself is not lengthened.
    WrapRepeatedRestTimerSystem::Start(*self.productionActionOnceTimer, TimerInvokeType::ProductionOnce,
                                       std::max(milliseconds, kShortestCountdown), self);
    ++self.productionActionCount;
    // Without an item the clock stays off, as when a stop came while the item's view was loading.
    self.isProduction = static_cast<bool>(producer.productionItem);
}

void CheckProcess(ProducerView& self) {
    StopCountdown(self);
    if (!IsProductionFinish(self)) return ProcessOnce(self);

    const Producer& producer = GetProducer(self);
    // Must come before Finish, which takes the item off the producer; after that the rare
    // component could not be found through it.
    if (producer.productionItem && producer.productionItem->GetComponent<RareItemComponent>()) {
        ProducerRareItemComponentSystem::StartCoolDown(producer.Require<ProducerRareItemComponent>());
    }
    // Finish empties productionItem before its first wait, so StartProduction is not turned away,
    // and the next item can begin while this one is still on its way to the pile.
    Finish(self);
    StartProduction(self).Coroutine();
}

KoVoid Finish(ProducerView& self) {
    self.isProduction = false;
    const Ref<Item> item = std::exchange(GetProducer(self).productionItem, nullptr);
    if (!item) co_return;
    self.ProductionTime = 0;
    co_await ItemStackViewComponentSystem::AddItem(self.Require<ItemStackComponentView>(), *item);
    if (!self.IsDisposed()) ProducerViewSaleProcessSystem::StartSale(self);
}

// The item is taken by value, so the coroutine keeps its own reference through the wait and can
// tell whether that item is still the one in the making. Each action has a new token, and Destroy
// cancels the latest.
KoVoid PlayVFX(ProducerView& self, Ref<Item> item) {
    self.cancellationToken1 = KoCancellationToken::Create();
    co_await WaitScaled(self.playVfxTime, self.cancellationToken1);
    if (self.IsDisposed()) co_return;

    if (auto* view = item ? item->GetComponent<ItemView>() : nullptr) {
        // An effect that comes late finds the count of the next item, and must not leave its own dish half drawn.
        const bool isInTheMaking = item == GetProducer(self).productionItem;
        ItemViewSystem::DoUpdate(*view, isInTheMaking ? CurrentItemProgress(self) : kItemProgressFinished);
        ItemViewSystem::Punch(*view);
    }
    if (self.productionVfxObject) self.productionVfxObject->Play();
    ProducerTextViewComponentSystem::Show(self.Require<ProducerTextViewComponent>()).Coroutine();
}

// The share of actions still to come. ProcessOnce counts an action as it starts, so with four
// actions the effect of the first finds a count of 1 and gives 0.75, and the third gives 0.25. The
// fourth gives 0, which is replaced by kItemProgressFinished.
float CurrentItemProgress(const ProducerView& self) {
    const float left =
        1 - static_cast<float>(self.productionActionCount) / static_cast<float>(self.productionActionMaxCount);
    return left > 0 ? left : kItemProgressFinished;
}

void PlayProductionAnim(const ProducerView& self) {
    PeopleViewSystem::SetAnimSpeed(CookOf(self), Pace::GetProductionSpeed(GetProducer(self)));
    PeopleViewSystem::PlayAnim(CookOf(self), GetProducer(self).DocData().ProductionAnimName);
}

void PlayUpgradeStarParticle(const ProducerView& self) {
    if (self.upgradeStarAnimator) self.upgradeStarAnimator->SetTrigger("UpgradeStar");
}

void PlayItemVFX(const Item& item) { ItemViewSystem::RefreshItemProgress(item.Require<ItemView>(), 0.5f); }

KoTask<> LoadWorkStation(ProducerView& self) {
    self.workStationSkeletonViewComponent = self.AddChild<SkeletonViewComponent>();
    return SkeletonViewComponentSystem::Load(*self.workStationSkeletonViewComponent,
                                             self.unlockedTransform->Find(kWorkbench));
}

void WaitForProduction(const ProducerView& self) {
    StopCountdown(self);
    PlayWaitForProduction(self);
}

void PlayWaitForProduction(const ProducerView& self) {
    // PlayProductionAnim leaves the cook at the production speed, so the waiting animation sets it
    // back to 1.
    PeopleViewSystem::SetAnimSpeed(CookOf(self), 1);
    PeopleViewSystem::PlayAnim(CookOf(self), self.waitForProductionAnimName);
    const auto station = self.workStationSkeletonViewComponent;
    if (station && station->skeletonAnimation) {
        SkeletonViewComponentSystem::StopAnim(*station, GetProducer(self).DocWorkStation().AnimName);
    }
}

}  // namespace ProducerViewProductionProcessSystem

void ProductionOnceTimer(ProducerView& view) {
    WrapRepeatedRestTimerSystem::Run(*view.productionActionOnceTimer, view.dt);
}

void WireProductionHooks(PresentationHooks& hooks) {
    using namespace ProducerViewProductionProcessSystem;
    hooks.playUpgradeStarParticle = [](Producer& producer) { WithView(&producer, PlayUpgradeStarParticle); };
    hooks.restartProduction = [](Producer& producer) { WithView(&producer, Restart); };
    hooks.resetProductionDeltaTime = [](Producer& producer) { WithView(&producer, ResetDeltaTime); };
    hooks.multiplyProductionDeltaTime = [](Producer& producer, int factor) {
        // The factor applies to the present dt, not to the default, so calls build on each other:
        // 1000 becomes 2000 with a factor of 2, then 6000 with a further 3.
        if (auto* view = producer.GetComponent<ProducerView>()) SetDeltaTime(*view, view->dt * factor);
    };
}

}  // namespace game
