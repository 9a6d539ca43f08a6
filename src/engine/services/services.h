// Everything the game takes from the world outside, gathered so that a test can replace any of it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class Advertisements;
class Analytics;
class Clock;
class Dialogs;
class FileStore;
class Haptics;
class Speakers;

// Shared, so that a test can keep its clock and its files from one start of the game to the next. None is null.
struct Services {
    std::shared_ptr<Clock> clock;
    std::shared_ptr<FileStore> files;
    std::shared_ptr<Advertisements> advertisements;
    std::shared_ptr<Analytics> analytics;
    std::shared_ptr<Haptics> haptics;
    std::shared_ptr<Dialogs> dialogs;
    std::shared_ptr<Speakers> speakers;
    std::uint32_t randomSeed = 1;
    std::string decimalSeparator = ".";  // of the device's numbers, in UTF-8
};

}  // namespace engine
