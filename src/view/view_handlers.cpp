/*
 * Brings the views up to date after the model has announced a change, and reports milestones to
 * analytics. A handler usually finds the entity concerned, from the event or as the scene's
 * current world, and passes it to WithView with the view function to run. One event can have
 * several handlers, each for its own part of the screen: unlocking a producer has three, for the
 * reset panel, the streets and the producers.
 */
#include "view/view_handlers.h"

#include "client/camera_view.h"
#include "config/config.h"
#include "features/ads/ad_sdk_wrapper.h"
#include "model/rules/level.h"
#include "model/world/world_component.h"
#include "ui/kit/currency_bar.h"
#include "ui/kit/panels/producer_upgrade_info.h"
#include "ui/kit/panels/production_line_available_info.h"
#include "ui/kit/panels/world_reset_info.h"
#include "view/crowd_view.h"
#include "view/producer_upgrade_control.h"
#include "view/producer_view.h"
#include "view/production_effects.h"
#include "view/production_line_view.h"
#include "view/view_parts.h"
#include "view/world_view.h"

namespace game {

// Named only as template arguments below, so declarations are enough here.
struct UILoading;
struct UIMain;
struct UIShowReplaceItem;

namespace {

using ADSdkWrapper::TrackCustomEvent;

const DocDesignEventConfig& Analytics() { return Config().TbDesignEventConfig; }

// Shared by the money, level-up and producer-unlock handlers; does nothing while the view has no
// reset panel.
void RefreshResetInfo(const WorldView& view) {
    if (view.esWorldResetInfo) ESWorldResetInfoSystem::Refresh(*view.esWorldResetInfo);
}

// Does nothing for a street whose panel doesn't exist.
void RefreshBuildGuide(const ProductionLineView& view) {
    if (view.esProductionLineAvailableInfo) {
        ESProductionLineAvailableInfoSystem::RefreshGuide(*view.esProductionLineAvailableInfo);
    }
}

// Moves the passers-by to the newest street.
void RestartCrowd(const WorldView& view) {
    CrowdComponentViewSystem::Stop(*view.crowdComponentView);
    CrowdComponentViewSystem::Start(*view.crowdComponentView);
}

// The start and stop events share this, so a new boost type gets its pair of effects in one place.
// An unknown type throws, though only when at least one producer is selected, because the switch
// sits inside the loop.
void SwitchBoostEffects(const SideBarSelectiveFeature& boost, bool on) {
    using namespace ProducerViewProductionVFXSystem;
    for (const auto& info : boost.selectedProducerInfos) {
        const Producer* producer = SideBarSelectiveFeatureSystem::GetProducerFromInfo(boost, *info).Get();
        switch (boost.DocData().Type) {
            case ESideBarSelectiveFeatureType::DoubleIncome:
                // Each branch makes its own call, which also works when the two functions differ
                // in type; the form used for ReduceTimes needs both to have a common type.
                on ? WithView(producer, ShowCrazyForgingVfx) : WithView(producer, RemoveCrazyForgingVfx);
                break;
            case ESideBarSelectiveFeatureType::ReduceTimes:
                WithView(producer, on ? ShowReduceTimesVfx : RemoveReduceTimesVfx);
                break;
            default:
                throw std::out_of_range("a selective boost has no known type");
        }
    }
}

}  // namespace

void MoneyRefreshEventWorldViewRefresh(EntityScene& scene, const MoneyRefreshEvent&) {
    WithView(CurrentWorldOf(scene).Get(), RefreshResetInfo);
}

void ProducerLevelUpEventWorldViewRefresh(EntityScene&, const ProducerLevelUpEvent& event) {
    WithView(&ProducerSystem::GetWorld(*event.data), RefreshResetInfo);
}

void ProducerUnlockEventWorldViewRefresh(EntityScene&, const ProducerUnlockEvent& event) {
    WithView(&ProducerSystem::GetWorld(*event.data), RefreshResetInfo);
}

// Takes the event by value, because a reference could be gone by the time the coroutine resumes
// after a wait. The loading window is up before the old view is removed and is hidden only once
// the main window is back, so it covers the whole swap.
KoTask<> WorldResetEventWorldViewRefresh(EntityScene& scene, WorldResetEvent event) {
    TrackCustomEvent(Analytics().WorldReset, {ConfigIdOf(*event.data), ResetCountOf(*event.data)});
    Windows().HideWindow<UIMain>();
    co_await Windows().ShowWindow<UILoading>();

    event.data->RemoveComponent<WorldView>();
    // The view is rebuilt from nothing, so Load must finish before Show runs on it.
    co_await WorldViewSystem::Load(event.data->AddComponent<WorldView>());
    WithView(event.data.Get(), WorldViewSystem::Show);
    CameraPan(scene).ResetY();

    co_await Windows().ShowWindow<UIMain>();
    Windows().HideWindow<UILoading>();
}

void GemRefreshEventProductionLineViewRefresh(EntityScene& scene, const GemRefreshEvent&) {
    WithView(CurrentWorldOf(scene).Get(), WorldViewSystem::RefreshProductionLine);
}

void MoneyRefreshEventProductionLineViewRefresh(EntityScene& scene, const MoneyRefreshEvent&) {
    WithView(CurrentWorldOf(scene).Get(), WorldViewSystem::RefreshProductionLine);
}

void ProductionLineUnlockEventProductionLineViewRefresh(EntityScene&, const ProductionLineUnlockEvent& event) {
    const ProductionLine& line = *event.data;
    WithView(&line, ProductionLineViewSystem::Refresh);
    // Unlocking one street changes which is next, so the container of the streets refreshes that
    // one as well.
    WithView(line.GetParent(), ProductionLineComponentViewSystem::RefreshNextUnlockChild);
    TrackCustomEvent(Analytics().ProductionLineUnlock, {ConfigIdOf(line)});
}

void ProductionLineAvailableFinishEventViewRefresh(EntityScene&, const ProductionLineAvailableFinishEvent& event) {
    const ProductionLine& line = *event.data;
    WithView(&line, ProductionLineViewSystem::Refresh);
    WithView(&line, RefreshBuildGuide);
    TrackCustomEvent(Analytics().ProductionLineAvailable, {ConfigIdOf(line)});
}

// Reaches beyond the street itself: the next street to unlock, the producers, the camera's range
// and the passers-by are all updated with it.
void ProductionLineManuelAvailableEventViewRefresh(EntityScene&, const ProductionLineManuelAvailableEvent& event) {
    const ProductionLine& line = *event.data;
    WithView(&line, ProductionLineViewSystem::Refresh);
    WithView(line.GetParent(), ProductionLineComponentViewSystem::RefreshNextUnlockChild);
    WithView(&line, ProductionLineViewSystem::RefreshProducer);
    const World& world = ProductionLineSystem::GetWorld(line);
    WithView(&world, WorldViewSystem::RefreshCameraMoveRange);
    WithView(&world, RestartCrowd);
}

void ProducerUnlockEventProductionLineViewRefresh(EntityScene&, const ProducerUnlockEvent& event) {
    // Climbs from the producer to its street and on to the container of the streets, which knows
    // the next one to unlock.
    const auto& lines = ProducerSystem::GetProductionLine(*event.data).RequireParent<ProductionLineComponent>();
    const Ref<ProductionLine> next = ProductionLineComponentSystem::GetNextUnlockChild(lines);
    // With no street left to unlock, the camera range isn't refreshed either.
    if (!next) return;
    WithView(next.Get(), ProductionLineViewSystem::Refresh);
    WithView(lines.GetParent(), WorldViewSystem::RefreshCameraMoveRange);
}

void GemRefreshEventProducerViewRefresh(EntityScene& scene, const GemRefreshEvent&) {
    WithView(CurrentWorldOf(scene).Get(), WorldViewSystem::RefreshProducer);
}

void MoneyRefreshEventProducerViewRefresh(EntityScene& scene, const MoneyRefreshEvent&) {
    WithView(CurrentWorldOf(scene).Get(), WorldViewSystem::RefreshProducer);
}

void ProducerUnlockEventProducerViewRefresh(EntityScene&, const ProducerUnlockEvent& event) {
    // Asks the street, not the unlocked producer's own view: the one to redraw is the next
    // producer to unlock there.
    WithView(&ProducerSystem::GetProductionLine(*event.data), ProductionLineViewSystem::RefreshNextUnlockChild);
    TrackCustomEvent(Analytics().ProducerUnlock, {ConfigIdOf(*event.data)});
}

void ProducerAvailableEventViewRefresh(EntityScene&, const ProducerAvailableEvent& event) {
    WithView(event.data.Get(), ProducerViewSystem::Refresh);
    TrackCustomEvent(Analytics().ProducerAvailable, {ConfigIdOf(*event.data)});
}

void ProducerManuelAvailableEventViewRefresh(EntityScene&, const ProducerManuelAvailableEvent& event) {
    const Producer& producer = *event.data;
    WithView(&producer, ProducerViewSystem::Refresh);
    WithView(&producer, ProducerViewSystem::PlayUnlockAni);
    // Unlike the handler of ProducerAvailableEvent, this one also starts the producer's view,
    // after the calls for the refresh and the unlock animation.
    WithView(&producer, ProducerViewSystem::Start);
    TrackCustomEvent(Analytics().ProducerManuelAvailable, {ConfigIdOf(producer)});
}

void ProducerLevelUpEventProducerViewRefresh(EntityScene&, const ProducerLevelUpEvent& event) {
    WithView(event.data.Get(), ProducerViewSystem::Refresh);
    TrackCustomEvent(Analytics().ProducerLevelUp, {ConfigIdOf(*event.data), LevelOf(*event.data)});
}

void ProducerStarEventProducerViewRefresh(EntityScene& scene, const ProducerStarEvent&) {
    // Acts on the upgrade panel, not on a producer's view. Without a control or its panel, no gem
    // flies.
    const auto* control = UpgradeControlOf(scene);
    if (control && control->esProducerUpgradeInfo) ESProducerUpgradeInfoSystem::FlyGem(*control->esProducerUpgradeInfo);
}

void ProducerResetEventProducerViewRefresh(EntityScene&, const ProducerResetEvent& event) {
    const Producer& producer = *event.data;
    // The stars are reset before the view refreshes, so that Refresh meets a producer whose stars
    // are already reset.
    WrapStarComponentSystem::Reset(producer.Require<WrapStarComponent>());
    WithView(&producer, ProducerViewSystem::PlayResetAni);
    WithView(&producer, ProducerViewSystem::Refresh);
    TrackCustomEvent(Analytics().ProducerReset, {ConfigIdOf(producer), ResetCountOf(producer)});
}

void ProducerReplaceItemEventProducerViewRefresh(EntityScene&, const ProducerReplaceItemEvent& event) {
    WithView(event.data.Get(), ProducerViewSystem::Refresh);
    CurrencyBar::RefreshIncome();
    // Started without waiting: the handler may return while the window is still opening.
    Windows().ShowWindow<UIShowReplaceItem>(event.data.Get()).Coroutine();
}

void SideBarSelectiveFeatureActionStartEventProducerViewRefresh(EntityScene&,
                                                                const SideBarSelectiveFeatureActionStartEvent& event) {
    SwitchBoostEffects(*event.data, true);
}

void SideBarSelectiveFeatureActionStopEventProducerViewRefresh(EntityScene&,
                                                               const SideBarSelectiveFeatureActionStopEvent& event) {
    SwitchBoostEffects(*event.data, false);
}

// This handler and the three after it redraw producers and streets when ads are enabled or
// removed, through the same two view functions as the gem and money handlers.
void EnableAdEventProducerViewRefresh(EntityScene& scene, const EnableAdEvent&) {
    WithView(CurrentWorldOf(scene).Get(), WorldViewSystem::RefreshProducer);
}

void EnableAdEventProductionLineViewRefresh(EntityScene& scene, const EnableAdEvent&) {
    WithView(CurrentWorldOf(scene).Get(), WorldViewSystem::RefreshProductionLine);
}

void RemoveAdEventProducerViewRefresh(EntityScene& scene, const RemoveAdEvent&) {
    WithView(CurrentWorldOf(scene).Get(), WorldViewSystem::RefreshProducer);
}

void RemoveAdEventProductionLineViewRefresh(EntityScene& scene, const RemoveAdEvent&) {
    WithView(CurrentWorldOf(scene).Get(), WorldViewSystem::RefreshProductionLine);
}

}  // namespace game
