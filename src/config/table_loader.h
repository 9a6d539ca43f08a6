// Loads every table from its file.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "config/config_buffer.h"
#include "config/tables.h"

namespace game {

// Gives the file of a file key such as "tbitem", or none.
using TableFileFinder = std::function<std::optional<ConfigBuffer>(const std::string& fileKey)>;

// All or nothing: a missing or malformed file throws a ConfigFormatError that names it.
[[nodiscard]] std::unique_ptr<Tables> LoadTables(const TableFileFinder& findFile);

}  // namespace game
