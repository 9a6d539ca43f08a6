/*
 * Numbers layer names by their place in a list that only grows, so a number stays valid.
 */
#include "engine/scene/layers.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

int LayerNamed(std::string_view name) {
    static std::vector<std::string> names{"Default", "UI"};
    const auto layer = std::ranges::find(names, name) - names.begin();
    // Reached only by a 33rd name, as numbers 0 to 31 fill the mask.
    if (layer == std::numeric_limits<LayerMask>::digits) {
        throw std::length_error("no room for the layer " + std::string(name));
    }
    if (layer == std::ssize(names)) names.emplace_back(name);
    return static_cast<int>(layer);
}

}  // namespace engine
