#include "engine/log.h"

#include <cstdio>
#include <utility>

#include <fmt/core.h>

namespace engine {
namespace {

LogSink currentSink;

std::string_view NameOf(LogLevel level) {
    if (level == LogLevel::Error) return "error";
    return level == LogLevel::Warning ? "warning" : "info";
}

}  // namespace

void Log(LogLevel level, std::string_view message) {
    if (currentSink) return currentSink(level, message);
    // Not fmt::print, which throws when the stream is full or closed.
    std::fputs(fmt::format("{}: {}\n", NameOf(level), message).c_str(), stderr);
}

ScopedLogSink::ScopedLogSink(LogSink sink) : previous_(std::exchange(currentSink, std::move(sink))) {}

ScopedLogSink::~ScopedLogSink() { currentSink = std::move(previous_); }

}  // namespace engine
