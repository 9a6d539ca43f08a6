// For tests that play the real game with playtest's commands.
#pragma once

#include <initializer_list>
#include <string_view>

#include <gtest/gtest.h>

#include "tools/playtest/session.h"

namespace game {

struct PlayTest : testing::Test {
    void Play(std::initializer_list<std::string_view> lines) {
        for (const std::string_view line : lines) session.Execute(line);
    }

    playtest::Session session;
};

}  // namespace game
