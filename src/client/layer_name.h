// The names of the scene's layers and tags.
#pragma once

#include <string_view>

namespace game {

namespace LayerName {
inline constexpr std::string_view ui = "UI";
inline constexpr std::string_view raycastInteractive = "RaycastInteractive";
inline constexpr std::string_view pedestrian = "行人";
}  // namespace LayerName

namespace SortingLayerName {
inline constexpr std::string_view pedestrian = LayerName::pedestrian;
}

namespace TagName {
inline constexpr std::string_view world = "World";
}

}  // namespace game
