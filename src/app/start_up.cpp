#include "app/start_up.h"

#include "config/config_component.h"
#include "core/root.h"
#include "core/time/time_scale_component.h"
#include "engine/ui/advertisement_card.h"
#include "features/ads/ad_component.h"
#include "features/ads/ad_interstitial_loop.h"
#include "features/ads/ad_view.h"
#include "model/economy/numerical_calculation.h"
#include "model/economy/offline_revenue.h"
#include "model/save/save_io.h"
#include "model/save/save_util.h"
#include "ui/kit/ad_interstitial_view.h"

namespace game::CodeLoadCompleteLoading {

void Run(EntityScene&, const CodeLoadCompleteEvent&) { InitScene(); }

void InitSDK() { InitScene(); }

KoVoid InitScene() {
    EntityScene& scene = Root::Scene();
    engine::AdvertisementCard::UseTemplate("advertisement/card");
    auto& config = scene.AddComponent<ConfigComponent>();
    co_await ConfigComponentSystem::Load(config);
    ConfigComponentSystem::SwitchLanguage(config, LanguageType::En);
    scene.AddComponent<TimeScaleComponent>();
    LoadSave(scene);
    LoadGame(scene);
}

KoVoid LoadGame(EntityScene& scene) {
    AddAdViews(scene);
    AddEconomy(scene);
    scene.Require<TimeScaleComponent>().RefreshTimeScale();
    StartLoops(scene);
    co_return;
}

void LoadSave(EntityScene& scene) {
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
