// A town with round numbers that never get retuned, laid over the packaged tables.
//
//   world 1: line 1 (free, no wait): producers 1, 2     line 2 (25,000, 2.5 s): producers 3, 4 (a 5 s wait)
//   world 2: line 3: producer 5
//
// Producer n is on floor n, makes the items 3n-2 to 3n, and has 30 levels and 2 resets. Every feature gate is out of
// reach until a test moves it. The features' own tables stay as they are packaged.
#pragma once

#include "config/tables.h"

namespace game {

void UseSmallTown(Tables& tables);

}  // namespace game
