// Writes and reads the save file. A write never leaves the player without a complete one.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "model/save/save.h"

namespace game {

struct SaveIOComponent final : Entity, HasInstance<SaveIOComponent> {
    void Awake() { SetInstance(); }

    std::int64_t saveTimerId = 0;
    std::int64_t saveInterval = 60'000;  // milliseconds of unpaused play
    Ref<SaveComponent> saveComponent;
    std::vector<std::uint8_t> lastGoodBytes;  // as last loaded or written; the next write keeps them beside the save
};

namespace SaveIOComponentSystem {

[[nodiscard]] std::string GetSaveFileName(int index);
[[nodiscard]] std::string GetSaveFilePath(int index);
[[nodiscard]] bool FileExist(int index);

// Does nothing until a save has been created or wholly loaded. A failure is logged and passed on.
void Save(SaveIOComponent& self);
// Also starts the period of the timer again, if it runs.
void SaveImmediate(SaveIOComponent& self);

void StartSaveTimer(SaveIOComponent& self);
void StopSaveTimer(SaveIOComponent& self);
[[nodiscard]] inline bool HasSaveTimer(const SaveIOComponent& self) { return self.saveTimerId > 0; }

// Nothing is attached when these throw: engine::FileError for a file that cannot be read, SerializationError for one
// that is damaged, std::out_of_range for one that names rows which the tables lack.
game::Save& Load(SaveIOComponent& self, const std::string& path);
game::Save& LoadByte(SaveIOComponent& self, std::span<const std::uint8_t> bytes);

}  // namespace SaveIOComponentSystem

void SaveFileTimer(SaveIOComponent& io);

}  // namespace game
