// The services of a desktop: its clock, its data folder, a game controller's rumble, system dialogs and the decimal
// separator of the player's locale.
#pragma once

#include <string>

#include "engine/services/services.h"

namespace engine {

class Window;

// The real ones, with the data folder that the system gives a game of this title, and dialogs that belong to
// `window`, which outlives them. Throws when there is no such folder.
[[nodiscard]] Services DeviceServices(const std::string& title, Window& window);

}  // namespace engine
