/*
 * Feeds finger contacts to a staged game and checks the touch events sent out and the height that
 * the camera pan aims for and reaches. Frames of zero length deliver the input without easing the
 * camera, so target and movement can be checked apart.
 */
#include <limits>

#include <fmt/core.h>

#include "client/input_view.h"
#include "tests/support/staged_test.h"

namespace game {
namespace {

template <class Event>
void TraceTouch(EntityScene&, const Event& event) {
    Trace(fmt::format("{} {} {}", ShortTypeName<Event>(), event.screenPosition.x, event.screenPosition.y));
}

void ListTouchHandlers(TypeList& types) {
    types.Event(TraceTouch<TouchFingerDownEvent>);
    types.Event(TraceTouch<TouchFingerMoveEvent>);
    types.Event(TraceTouch<TouchFingerUpEvent>);
}

struct TouchTest : StagedTest {
    TouchTest() : StagedTest(ListTouchHandlers) { pan.InstanceData().offsetMaxRange.y = 22.5f; }

    // Neither lets any time pass.
    void Press(float y, engine::ContactId contact = 0) {
        input.Press({500, y}, contact);
        game.engine.Step(0);
    }
    // The x differs from that of Press, so each drag also moves sideways, which must not affect
    // the height.
    void MoveTo(float y, engine::ContactId contact = 0) {
        input.Move({100, y}, contact);
        game.engine.Step(0);
    }
    [[nodiscard]] float Height() const { return pan.Object().Position().y; }

    TouchMove& pan = CameraPan(scene);
};

TEST_F(TouchTest, OnlyTheLiftSaysWhereAndNothingComesOnceTheServiceIsGone) {
    scene.AddComponent<InputViewComponent>();
    Press(300);
    MoveTo(400);
    input.Release({100, 400});
    game.RunFrames(1);
    EXPECT_EQ(TakeTrace(),
              (Lines{"TouchFingerDownEvent 0 0", "TouchFingerMoveEvent 0 0", "TouchFingerUpEvent 100 400"}));

    scene.RemoveComponent<InputViewComponent>();
    Press(300);
    EXPECT_EQ(TakeTrace(), Lines{});
}

TEST_F(TouchTest, TheStreetFollowsTheFirstFingerFromWhereItWentDownAndStopsAtTheEnds) {
    // Dragging down from 1600 to 960 is 640 pixels and raises the target by 10, so 64 pixels make
    // one unit.
    Press(1600);
    MoveTo(1280);
    MoveTo(960);
    EXPECT_EQ(pan.TargetPos, Vec3(0, 10, -10));

    // A second finger changes nothing while the first is down.
    Press(100, 1);
    MoveTo(900, 1);
    Wait(1);
    EXPECT_FLOAT_EQ(Height(), 10);

    // 1600 pixels would give 25, but the range ends at 22.5. At 1900 the finger is 300 below its
    // start, about -4.7, which is held at -1.
    MoveTo(0);
    EXPECT_FLOAT_EQ(pan.TargetPos.y, 22.5f);
    MoveTo(1900);
    EXPECT_FLOAT_EQ(pan.TargetPos.y, -1);
}

TEST_F(TouchTest, ALockHoldsTheEasingWhereItIs) {
    // At this rate a frame covers half the remaining way: 0 to 8, then 8 to 12.
    pan.deceleration = 4;
    pan.PanToHeight(16);
    game.RunFrames(1);
    EXPECT_FLOAT_EQ(Height(), 8);

    pan.CanMove = false;
    Wait(1);
    EXPECT_FLOAT_EQ(Height(), 8);
    pan.CanMove = true;
    game.RunFrames(1);
    EXPECT_FLOAT_EQ(Height(), 12);

    // A target that is not a number leaves the camera where it was.
    pan.TargetPos.y = std::numeric_limits<float>::quiet_NaN();
    game.RunFrames(1);
    EXPECT_FLOAT_EQ(Height(), 12);
}

TEST_F(TouchTest, AFingerPutDownUnderALockDoesNotResumeAnOlderDrag) {
    Press(1800);
    input.Release({500, 1800});
    pan.CanMove = false;
    Press(600);
    pan.CanMove = true;
    // Measured from the old press at 1800 this would raise the target by almost 19, and from 600
    // by about 0.16. Exactly 0 shows that neither drag counts.
    MoveTo(590);
    EXPECT_FLOAT_EQ(pan.TargetPos.y, 0);
}

}  // namespace
}  // namespace game
