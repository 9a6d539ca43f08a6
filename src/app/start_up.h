// From a bare root scene to the main screen.
#pragma once

#include "core/launcher.h"

namespace game::CodeLoadCompleteLoading {

// Starts the sequence and returns at once. A failure stops the half that it belongs to, and is logged.
void Run(EntityScene& scene, const CodeLoadCompleteEvent& event);

// The first half: the tables, the loading window, the clocks, the client services and the save.
KoVoid InitScene();
// The second half, once there is a save: the world, the main screen and the loops behind them.
KoVoid LoadGame(EntityScene& scene);

void InitSDK();

// Needs the launcher's cameras.
KoTask<> AddClientServices(EntityScene& scene);

// The steps of the sequence that need no views, in its order.
void LoadSave(EntityScene& scene);
void AddAdViews(EntityScene& scene);
void AddEconomy(EntityScene& scene);
void StartLoops(EntityScene& scene);

}  // namespace game::CodeLoadCompleteLoading
