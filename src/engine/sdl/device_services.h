// The services of a desktop: its clock, its data folder, a game controller's rumble, system dialogs and the decimal
// separator of the player's locale.
#pragma once

#include <string>
#include <vector>

#include "engine/sdl/system_dialog.h"
#include "engine/services/device.h"
#include "engine/services/services.h"

namespace engine {

class Window;

// What a question shows, and the answer that each of its buttons gives.
struct QuestionDialog {
    DialogContent content;
    std::vector<Answer> answers;  // one a button
};
[[nodiscard]] QuestionDialog DialogOf(std::string title, const Question& question);

// The real ones, with the data folder that the system gives a game of this title, and dialogs that belong to
// `window`, which outlives them. Throws when there is no such folder.
[[nodiscard]] Services DeviceServices(const std::string& title, Window& window);

}  // namespace engine
