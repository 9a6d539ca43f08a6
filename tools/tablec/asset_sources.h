// Tells whether an asset key names something among the content's sources, so that nothing has to be packed first.
#pragma once

#include <filesystem>

#include "tools/tablec/checks.h"

namespace tablec {

// `keyMap` is assets.yaml, beside the folders art/ and templates/. A key that it does not map is a path itself.
[[nodiscard]] AssetTest AssetSources(const std::filesystem::path& keyMap);

}  // namespace tablec
