// Named layers, by which cameras choose what to draw and ray casts what to hit.
#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

using LayerMask = std::uint32_t;

// An object left on the default layer is drawn with its parent's layer.
inline constexpr int kDefaultLayer = 0;    // "Default"
inline constexpr int kInterfaceLayer = 1;  // "UI"

// A name not met before takes the next of the 32 numbers.
int LayerNamed(std::string_view name);

constexpr LayerMask MaskOf(int layer) { return LayerMask{1} << layer; }

}  // namespace engine
