// The one list of the game's event handlers, timer handlers, saved types, windows and hooks between layers.
#pragma once

#include "core/events/type_list.h"

namespace game {

void ListGameTypes(TypeList& types);

}  // namespace game
