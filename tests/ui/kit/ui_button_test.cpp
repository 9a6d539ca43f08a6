#include "ui/kit/ui_button.h"

#include <gtest/gtest.h>

#include "tests/support/bare_framework.h"

namespace game {
namespace {

TEST(UIButton, RepeatsOnlyWhileHeldPastTheDelay) {
    BareFramework game;
    auto& button = game.engine.GetScene().Create("Hold").Add<UIButton>();
    int actions = 0;
    button.AddLongPressAction([&] { ++actions; });

    button.OnPointerDown({});
    game.RunFrames(2);
    button.OnPointerUp({});
    game.RunFrames(8);
    EXPECT_EQ(actions, 0);

    button.OnPointerDown({});
    game.RunFrames(8);  // one action a frame from the third, the first that is past 300 ms
    button.OnPointerExit({});
    game.RunFrames(8);
    EXPECT_EQ(actions, 6);
    EXPECT_FALSE(button.IsLongPress());
}

}  // namespace
}  // namespace game
