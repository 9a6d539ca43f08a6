// Writes and reads the save file. A write never leaves the player without a complete one.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/save/save.h"

namespace game {

struct AppPauseEvent;

struct SaveIOComponent final : Entity, HasInstance<SaveIOComponent> {
    void Awake() { SetInstance(); }

    std::int64_t saveTimerId = 0;
    std::int64_t saveInterval = 60'000;  // milliseconds of unpaused play
    Ref<SaveComponent> saveComponent;
    std::vector<std::uint8_t> lastGoodBytes;  // as last loaded or written; the next write keeps them beside the save
    bool isPaused = false;                    // the game stands still behind another window
    bool isFailureTold = false;               // the player knows that writes fail, and no write has worked since
};

namespace SaveIOComponentSystem {

[[nodiscard]] std::string GetSaveFileName(int index);
[[nodiscard]] std::string GetSaveFilePath(int index);
[[nodiscard]] bool FileExist(int index);

// Does nothing until a save has been created or wholly loaded. A failure is logged and passed on. In play, while the
// timer runs, the first failure is also told to the player, who plays on; it is told again only after a write that
// works.
void Save(SaveIOComponent& self);
// Also starts the period of the timer again, if it runs.
void SaveImmediate(SaveIOComponent& self);
// The last write, with the timer stopped. As long as it fails in play the player is asked whether to try again, to
// close without saving, which passes the failure on, or, where the quit `canBeCalledOff`, to play on: the timer then
// runs again, and this gives false. Where the quit cannot be called off, that answer asks again.
[[nodiscard]] bool SaveAtQuit(SaveIOComponent& self, bool canBeCalledOff);

// In a system dialog, in plain English: the game can rely neither on its tables nor on its windows when saving fails.
void TellPlayer(std::string_view text);

void StartSaveTimer(SaveIOComponent& self);
void StopSaveTimer(SaveIOComponent& self);
[[nodiscard]] inline bool HasSaveTimer(const SaveIOComponent& self) { return self.saveTimerId > 0; }

// Nothing is attached when these throw: engine::FileError for a file that cannot be read, SerializationError for one
// that is damaged, std::out_of_range for one that names rows which the tables lack.
game::Save& Load(SaveIOComponent& self, const std::string& path);
game::Save& LoadByte(SaveIOComponent& self, std::span<const std::uint8_t> bytes);

}  // namespace SaveIOComponentSystem

void SaveFileTimer(SaveIOComponent& io);

// While the game stands paused behind another window the player is away, so a save then (the one at a quit) keeps the
// last-login time of the save made as they left: the next start pays the whole absence. The engine reports the loss of
// focus, whose save stamps the time, before the pause, and the end of the pause before the focus is back.
void AppPauseEventHoldLoginTime(EntityScene& scene, const AppPauseEvent& event);

}  // namespace game
