#include "app/behaviours.h"

#include "app/game_launcher.h"
#include "client/behaviours.h"
#include "engine/assets/behaviour_types.h"
#include "engine/engine.h"

namespace game {

void RegisterBehaviours(engine::Engine& engine) {
    engine::BehaviourTypes& types = engine.GetBehaviourTypes();
    types.Register<GameLauncher>("Launcher");
    RegisterClientBehaviours(types);
}

}  // namespace game
