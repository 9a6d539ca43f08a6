// The loaded save as text: every saved member of every saved entity, by name, read from the game's own objects.
//
// A member that the codec reads into the wrong field shows here, where writing the save again and comparing its bytes
// cannot show it: a misread file is written back in the same wrong order.
#pragma once

#include <string>

#include "model/save/save.h"

namespace game {

// One line an entity, indented under its parent: "+" for a component, "-" for a child, then an owned member's name
// where it is one. Throws for a saved type that has no description here, so that a new one cannot go unchecked.
[[nodiscard]] std::string SavedStateText(const Save& save);

}  // namespace game
