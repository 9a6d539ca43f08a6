// The start-up step that brings back the player's game, or begins one.
#pragma once

#include "model/save/save.h"

namespace game::SaveUtil {

// A damaged save is set aside for the previous good one, or for a new game, and the player is told. When the game
// cannot go on without risk to the save, the player is told, the application is asked to quit, and the failure is
// passed on.
void CheckLocalSave(EntityScene& scene);

// Adds the top-level components that the save lacks, and writes it if there were any.
void CheckSave(EntityScene& scene, Save& save);

}  // namespace game::SaveUtil
