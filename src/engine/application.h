// Runs the engine in a window, with the device's real services, until the player quits.
#pragma once

#include <functional>
#include <string>

namespace engine {

class Engine;

// `start` fills the empty scene. Returns the process's exit status; a failure has been reported in one line.
int RunApplication(const std::string& title, const std::function<void(Engine&)>& start);

}  // namespace engine
