// The one list of the game's event handlers, timer handlers, saved types, windows and hooks between layers.
#pragma once

#include "core/events/type_list.h"

namespace game {

void ListGameTypes(TypeList& types);
// The share of the model and the features, which is a whole game without views.
void ListModelTypes(TypeList& types);

}  // namespace game
