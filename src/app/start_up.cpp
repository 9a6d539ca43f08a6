/*
 * Brings a bare root scene to the main screen in two coroutines. InitScene loads the tables, shows
 * the loading window, adds the client services and the save, and then starts LoadGame, which adds
 * the economy and the world's views, swaps the loading window for the main one and starts the
 * loops. The steps share the root scene: one adds a component and a later one fetches it with
 * Require, so their order matters.
 */
#include "app/start_up.h"

#include "client/audio_view.h"
#include "client/camera_view.h"
#include "client/canvas_view.h"
#include "client/device_view.h"
#include "client/input_view.h"
#include "config/config.h"
#include "config/config_component.h"
#include "core/assets/particle_view_component.h"
#include "core/root.h"
#include "core/tasks/ko_task_helper.h"
#include "core/time/time_scale_component.h"
#include "engine/ui/advertisement_card.h"
#include "features/ads/ad_component.h"
#include "features/ads/ad_interstitial_loop.h"
#include "features/ads/ad_view.h"
#include "model/economy/numerical_calculation.h"
#include "model/economy/offline_revenue.h"
#include "model/save/save_io.h"
#include "model/save/save_util.h"
#include "model/world/world_component.h"
#include "ui/kit/ad_interstitial_view.h"
#include "ui/kit/offline_revenue_view.h"
#include "ui/kit/ui_component.h"
#include "ui/windows/loading/loading.h"
#include "ui/windows/main/main_screen.h"
#include "ui/windows/new_producer_unlock/new_producer_welcome.h"
#include "view/world_view.h"

namespace game::CodeLoadCompleteLoading {
namespace {

// For a step that the game can do without: its failure is logged, and the sequence goes on.
KoTask<> Attempt(KoTask<> step) { return KoTaskHelper::WaitAll({std::move(step)}); }

// Hiding any window frees the pan, which a new game keeps locked until its first popup has been closed.
void HideLoadingWindow(const EntityScene& scene) {
    const bool canPan = CameraPan(scene).CanMove;
    Windows().HideWindow<UILoading>();
    CameraPan(scene).CanMove = canPan;
}

// Needs the component that AddEconomy adds, and hangs the view on it.
KoTask<> OfferOfflineRevenue(EntityScene& scene) {
    auto& view = scene.Require<OfflineRevenueComponent>().AddComponent<OfflineRevenueViewComponent>();
    return Attempt(OfflineRevenueViewComponentSystem::ShowOfflineRevenue(view));
}

void StartMusic(EntityScene& scene) {
    auto& player = scene.AddComponent<AudioPlayerViewComponent>();
    AudioPlayerViewComponentSystem::PlayBgm(player, Config().TbCommonConfig.BGM).Coroutine();
}

}  // namespace

// The event's scene is not used, as InitScene takes the root scene itself.
void Run(EntityScene&, const CodeLoadCompleteEvent&) { InitScene(); }

void InitSDK() { InitScene(); }

KoVoid InitScene() {
    EntityScene& scene = Root::Scene();
    engine::AdvertisementCard::UseTemplate("advertisement/card");
    auto& config = scene.AddComponent<ConfigComponent>();
    // Awaited before anything else, because the language, the windows and the music all draw on
    // the tables.
    co_await ConfigComponentSystem::Load(config);
    ConfigComponentSystem::SwitchLanguage(config, LanguageType::En);
    // Awaited, so that the loading window is up while the services and the save are set up behind
    // it.
    co_await scene.AddComponent<UIComponent>().ShowWindow<UILoading>();
    scene.AddComponent<TimeScaleComponent>();
    co_await AddClientServices(scene);
    // LoadGame requires a WorldComponent, which no step here adds by name, so the save has to come
    // first.
    LoadSave(scene);
    LoadGame(scene);
}

KoVoid LoadGame(EntityScene& scene) {
    AddAdViews(scene);
    AddEconomy(scene);
    co_await WorldComponentViewSystem::Load(scene.Require<WorldComponent>().AddComponent<WorldComponentView>());
    // The scene may have been disposed of during the wait for the world, and the steps below would
    // then work on a dead one.
    if (scene.IsDisposed()) co_return;
    scene.Require<TimeScaleComponent>().RefreshTimeScale();
    DeviceViewComponentSystem::SetFrameRate(scene.Require<DeviceViewComponent>());
    // Only now are the world's views there to be seen.
    HideLoadingWindow(scene);
    co_await Windows().ShowWindow<UIMain>();
    co_await Attempt(WelcomeWaitingProducer(scene));
    co_await OfferOfflineRevenue(scene);
    // Last, so that neither the interstitial loop nor the save timer starts before the awaited
    // steps above are done.
    StartLoops(scene);
    StartMusic(scene);
}

KoTask<> AddClientServices(EntityScene& scene) {
    scene.AddComponent<DeviceViewComponent>();
    scene.AddComponent<VibrationViewComponent>();
    scene.AddComponent<ParticleViewComponent>();
    scene.AddComponent<InputViewComponent>();
    scene.AddComponent<AudioViewComponent>();
    scene.AddComponent<CameraViewComponent>();
    // This is no coroutine: the components are there as soon as the call returns, and only the
    // canvas is left to wait for. Should its loading fail, the start goes on.
    return Attempt(CanvasViewComponentSystem::Load(scene.AddComponent<CanvasViewComponent>()));
}

void LoadSave(EntityScene& scene) {
    // Set before the check, so that the save's reader and writer already knows where the current
    // save is kept.
    SaveIOComponent::Instance().saveComponent = scene.AddComponent<SaveComponent>();
    SaveUtil::CheckLocalSave(scene);
}

void AddAdViews(EntityScene& scene) {
    AdsOf(scene).AddComponent<AdViewComponent>();
    AdsOf(scene).AddComponent<AdInterstitialViewComponent>();
}

void AddEconomy(EntityScene& scene) {
    scene.AddComponent<NumericalCalculationComponent>();
    scene.AddComponent<OfflineRevenueComponent>();
}

void StartLoops(EntityScene& scene) {
    const AdInterstitialComponent& interstitial = AdComponentSystem::GetAdInterstitial(AdsOf(scene));
    AdInterstitialLoopComponentSystem::Start(AdInterstitialComponentSystem::GetAdInterstitialLoop(interstitial));
    SaveIOComponentSystem::StartSaveTimer(scene.Require<SaveIOComponent>());
}

}  // namespace game::CodeLoadCompleteLoading
