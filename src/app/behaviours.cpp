#include "app/behaviours.h"

#include "app/game_launcher.h"
#include "client/behaviours.h"
#include "engine/assets/behaviour_types.h"
#include "engine/engine.h"
#include "ui/kit/panels/mirror_on_left.h"

namespace game {

void RegisterBehaviours(engine::Engine& engine) {
    engine::BehaviourTypes& types = engine.GetBehaviourTypes();
    types.Register<GameLauncher>("Launcher");
    RegisterClientBehaviours(types);
    types.Register<MirrorOnLeft>("MirrorOnLeft");
}

}  // namespace game
