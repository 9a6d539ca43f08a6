// What the engine needs to know to start the game.
#pragma once

#include <string_view>

namespace engine {
class Engine;
}

namespace game {

// Instantiating it starts the game.
inline constexpr std::string_view kLauncherTemplate = "launcher";
// The launcher's cameras and canvas alone.
inline constexpr std::string_view kStageTemplate = "stage";

// Tells the engine the names by which templates know the game's behaviours.
void RegisterBehaviours(engine::Engine& engine);

}  // namespace game
