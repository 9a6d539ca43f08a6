// Reads the tables from their YAML sources, whose form content/tables/README.md describes.
#pragma once

#include <filesystem>
#include <memory>

#include "config/tables.h"
#include "tools/tablec/problems.h"

namespace tablec {

// The tables are complete only when no problem was added.
[[nodiscard]] std::unique_ptr<game::Tables> ReadSources(const std::filesystem::path& folder, Problems& problems);

}  // namespace tablec
