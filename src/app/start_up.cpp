#include "app/start_up.h"

#include "core/root.h"
#include "core/time/time_scale_component.h"

namespace game::CodeLoadCompleteLoading {

void Run(EntityScene&, const CodeLoadCompleteEvent&) { InitScene(); }

void InitSDK() { InitScene(); }

KoVoid InitScene() {
    EntityScene& scene = Root::Scene();
    scene.AddComponent<TimeScaleComponent>();
    LoadGame(scene);
    co_return;
}

KoVoid LoadGame(EntityScene& scene) {
    scene.Require<TimeScaleComponent>().RefreshTimeScale();
    co_return;
}

}  // namespace game::CodeLoadCompleteLoading
