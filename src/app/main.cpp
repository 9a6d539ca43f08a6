/*
 * Runs the engine's application and, in its callback, registers the behaviours before
 * instantiating the launcher that uses them.
 */
#include "app/behaviours.h"
#include "engine/application.h"
#include "engine/engine.h"

int main() {
    return engine::RunApplication("Snack Lane", [](engine::Engine& engine) {
        game::RegisterBehaviours(engine);
        engine.Instantiate(game::kLauncherTemplate);
    });
}
