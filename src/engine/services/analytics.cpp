/*
 * Appends each event to a log file as one line of text, and moves a full file aside.
 */
#include "engine/services/analytics.h"

#include <utility>

#include "engine/log.h"
#include "engine/services/clock.h"
#include "engine/services/file_store.h"

namespace engine {

FileAnalytics::FileAnalytics(std::shared_ptr<FileStore> files, std::shared_ptr<Clock> clock, std::size_t maxBytes)
    : files_(std::move(files)), clock_(std::move(clock)), maxBytes_(maxBytes) {}

void FileAnalytics::Track(std::string_view name, std::span<const std::int64_t> values) {
    std::string line = std::to_string(clock_->Now()) + ' ' + std::string(name);
    // The event "win" with 3 and 20 at time 1000 becomes "1000 win 3 20".
    for (const std::int64_t value : values) line += ' ' + std::to_string(value);
    line += '\n';
    try {
        if (files_->Append(kFile, line) >= maxBytes_) files_->Rename(kFile, kOlderFile);
    } catch (const FileError& error) {
        // Only the first failure is logged, or a lasting one would add a warning for every event.
        if (!std::exchange(warned_, true)) LogWarning(error.what());
    }
}

}  // namespace engine
