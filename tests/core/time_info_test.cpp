#include "core/time/time_info.h"

#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "tests/support/bare_framework.h"

namespace game {
namespace {

// A tap is handed to its button at the start of a frame, and the frame's time must be stamped before that: the
// handler sees the time of its own frame, and that time holds to the end of the frame however the clock runs on.
TEST(FrameTime, ATapSeesTheTimeOfItsOwnFrame) {
    BareFramework game;
    game.engine.GetAssets().DefineTemplate(
        "test/screen", "+Camera: {Camera: {layers: UI}}\n+Canvas: {Canvas: screen, +Tap: {anchor: fill, Button: }}");
    std::int64_t seenByTap = 0;
    game.engine.Instantiate("test/screen").GetInChildren<engine::Button>()->onClick.Add([&] {
        seenByTap = TimeHelper::ClientFrameTime();
        game.services.clock->AdvanceSeconds(1);
    });
    const engine::Vec2 middle{540, 960};

    game.engine.GetInput().Press(middle);
    game.RunFrames(1);
    const std::int64_t pressed = TimeHelper::ClientFrameTime();
    game.engine.GetInput().Release(middle);
    game.RunFrames(1);

    EXPECT_EQ(seenByTap, pressed + BareFramework::kFrameMilliseconds);
    EXPECT_EQ(TimeHelper::ClientFrameTime(), seenByTap);
    EXPECT_EQ(TimeHelper::ClientNow(), seenByTap + 1000);
}

}  // namespace
}  // namespace game
