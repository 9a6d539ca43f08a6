// Services that touch nothing outside the process, each under its own type so that a test can steer and read it.
#pragma once

#include "engine/services/advertisements.h"
#include "engine/services/analytics.h"
#include "engine/services/clock.h"
#include "engine/services/device.h"
#include "engine/services/memory_file_store.h"
#include "engine/services/services.h"
#include "engine/services/speakers.h"

namespace engine {

struct VirtualServices {
    std::shared_ptr<VirtualClock> clock = std::make_shared<VirtualClock>();
    std::shared_ptr<MemoryFileStore> files = std::make_shared<MemoryFileStore>();
    std::shared_ptr<Advertisements> advertisements = std::make_shared<Advertisements>();
    std::shared_ptr<RecordedAnalytics> analytics = std::make_shared<RecordedAnalytics>();
    std::shared_ptr<RecordedHaptics> haptics = std::make_shared<RecordedHaptics>();
    std::shared_ptr<RecordedDialogs> dialogs = std::make_shared<RecordedDialogs>();
    std::shared_ptr<RecordedSpeakers> speakers = std::make_shared<RecordedSpeakers>();
    std::uint32_t randomSeed = 1;
    std::string decimalSeparator = ".";

    [[nodiscard]] Services All() const {
        return {clock, files, advertisements, analytics, haptics, dialogs, speakers, randomSeed, decimalSeparator};
    }
};

}  // namespace engine
