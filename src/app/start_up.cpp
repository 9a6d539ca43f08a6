#include "app/start_up.h"

#include "config/config_component.h"
#include "core/root.h"
#include "core/time/time_scale_component.h"
#include "engine/ui/advertisement_card.h"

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
    LoadGame(scene);
}

KoVoid LoadGame(EntityScene& scene) {
    scene.Require<TimeScaleComponent>().RefreshTimeScale();
    co_return;
}

}  // namespace game::CodeLoadCompleteLoading
