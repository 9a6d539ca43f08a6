// For tests of order: what happened, and every error that was logged, as one list of lines.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "engine/log.h"

namespace game {

using Lines = std::vector<std::string>;

inline Lines trace;
inline void Trace(std::string line) { trace.push_back(std::move(line)); }
[[nodiscard]] inline Lines TakeTrace() { return std::exchange(trace, {}); }

class TracedTest : public testing::Test {
protected:
    ~TracedTest() override {
        EXPECT_THAT(TakeTrace(), testing::Not(testing::Contains(testing::StartsWith("error: "))));
    }

private:
    engine::ScopedLogSink sink_{[](engine::LogLevel level, std::string_view message) {
        if (level == engine::LogLevel::Error) Trace("error: " + std::string(message));
    }};
};

// The text of what `step` throws.
template <class Step>
[[nodiscard]] std::string FailureOf(Step step) {
    try {
        step();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "no failure";
}

}  // namespace game
