/*
 * Tweens started from code are stepped frame by frame, and the tests read the values they write
 * and count their completions. The eases and splines that shape the motion are checked on their
 * own first, without an engine. The rest share one object at x = 2 and a callback that counts, and
 * many of them look at what happens when tweens overlap, are killed or lose their target.
 */
#include "engine/animation/tween.h"

#include <gtest/gtest.h>

#include "engine/animation/spline.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "tests/engine/engine_fixture.h"

namespace engine {
namespace {

class Tweening : public EngineFixture {
protected:
    SceneObject& object = Spawn("pos: [2, 0]");
    int completions = 0;
    std::function<void()> count = [this] { ++completions; };
};

TEST(Eases, RunFromZeroToOneWithoutAJump) {
    for (int number = 0; number <= static_cast<int>(Ease::OutBounce); ++number) {
        const auto ease = static_cast<Ease>(number);
        // Step jumps by design, so the limit of 0.02 per thousandth cannot hold for it. The range
        // runs slightly past both ends to catch a jump there too.
        if (ease == Ease::Step) continue;
        for (float t = -0.01f; t < 1.01f; t += 0.001f) {
            ASSERT_NEAR(Eased(ease, t), Eased(ease, t + 0.001f), 0.02f) << "ease " << number << " at " << t;
        }
    }
    EXPECT_GT(Eased(Ease::OutBack, 0.6f), 1);
    EXPECT_LT(Eased(Ease::InBack, 0.4f), 0);
}

TEST(Splines, PassTheirPointsAtAnEvenSpeed) {
    const Spline line({{0, 0}, {3, 0}, {10, 0}});
    // Shares are measured along the length: 0.3 of 10 is the middle point at 3. Giving each
    // segment half the time would reach it only at 0.5.
    for (const float share : {0.0f, 0.3f, 0.5f, 0.9f, 1.0f}) EXPECT_NEAR(line.At(share).x, 10 * share, 0.05f);
    EXPECT_NEAR(Spline({{0, 0}, {1, 1}, {2, 0}}).At(0.5f).y, 1, 1e-3f);
    EXPECT_EQ(Spline({{4, 5}}).At(0.5f), Vec3(4, 5));
    EXPECT_EQ(Spline({{4, 5}, {4, 5}}).At(0.5f), Vec3(4, 5));
}

TEST_F(Tweening, StartsFromWhereItsFirstStepFindsTheObjectAndEndsExactly) {
    const TweenHandle move = tween::Move(object, {10, 0}, 1).SetEase(Ease::Linear).OnComplete(count);
    // The start is read at the first step, so halfway is (6 + 10) / 2 = 8; from the 2 it had at
    // creation it would be 6.
    object.SetPosition({6, 0});
    object.SetActive(false);
    Wait(0.5f);
    EXPECT_NEAR(object.Position().x, 8, 1e-3f);
    Wait(0.5f);
    EXPECT_EQ(object.Position().x, 10);
    EXPECT_FALSE(move.IsActive());
    Wait(0.1f);
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweening, EachKindReachesItsEnd) {
    SceneObject& bar = Spawn("{Image: {sprite: white, fill: 0}, CanvasGroup: , rot: 350, pos: [1, 1]}");
    tween::MoveBy(bar, {1, 2}, 0.2f);
    tween::Fade(bar, 0.25f, 0.2f);
    tween::Fill(bar, 0.5f, 0.2f);
    tween::Rotate(bar, 10, 0.2f).SetEase(Ease::Linear);
    tween::LocalPath(object, {{3, 3}, {5, 1}}, 0.2f);
    tween::Scale(object, {}, 0);
    Wait(0.1f);
    // Halfway from 350 to 10 by the short way is 0 degrees, where the x axis points right. The
    // long way would be at 180 and give -1.
    EXPECT_NEAR(bar.LocalToWorld().xAxis.x, 1, 1e-3f) << "turned the long way round";
    Wait(0.1f);
    EXPECT_EQ(bar.Position(), Vec3(2, 3));
    EXPECT_EQ(bar.Get<CanvasGroup>()->alpha, 0.25f);
    EXPECT_EQ(bar.Get<Image>()->FillAmount(), 0.5f);
    EXPECT_EQ(object.LocalPosition(), Vec3(5, 1));
    EXPECT_EQ(object.LocalScale(), Vec3());
}

TEST_F(Tweening, ANewerTweenTakesOverButTheOlderStillCompletes) {
    tween::Move(object, {100, 0}, 1).OnComplete(count);
    Wait(0.1f);
    tween::LocalMove(object, {-1, 0}, 0.2f);
    Wait(1);
    EXPECT_EQ(object.Position().x, -1);
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweening, PunchesNeverLeaveTheScaleChanged) {
    for (int punch = 0; punch < 5; ++punch) {
        // Each punch begins while the last still runs, yet peaks at 1.2: it must build on the
        // resting scale, or the sizes would pile up to 1.44 and beyond.
        tween::PunchScale(object, {0.2f, 0.2f, 0.2f}, 0.3f);
        Wait(0.05f);
        EXPECT_NEAR(object.LocalScale().x, 1.2f, 0.01f);
    }
    Wait(0.3f);
    EXPECT_EQ(object.LocalScale(), kUnitScale);

    tween::PunchScale(object, {0.2f, 0.2f, 0.2f}, 0.3f);
    Wait(0.05f);
    tween::Kill(object);
    EXPECT_EQ(object.LocalScale(), kUnitScale);
}

TEST_F(Tweening, DiesWithItsTargetOrWhenKilled) {
    SceneObject& pooled = Spawn("+Icon:");
    tween::Move(pooled.Child(0), {9, 9}, 0.1f).OnComplete(count);
    tween::Scale(object, {}, 0.1f).OnComplete(count);
    tween::KillWithin(pooled);
    object.Destroy();
    Wait(0.2f);
    EXPECT_EQ(pooled.Child(0).Position(), Vec3());
    EXPECT_EQ(completions, 0);
}

TEST_F(Tweening, ACompletionMayStartKillAndDestroy) {
    SceneObject& other = Spawn("name: Other");
    tween::Move(object, {}, 0.1f).OnComplete([&] {
        object.Destroy();
        tween::Kill(other);
        // Starting a hundred tweens inside a completion makes the set of running tweens grow while
        // it is being stepped. The move of the other object is due in the same step and must not
        // complete once killed.
        for (int i = 0; i < 100; ++i) tween::Scale(other, {}, 0.1f).OnComplete(count);
    });
    tween::Move(other, {5, 5}, 0.1f).OnComplete([] { FAIL(); });
    Wait(0.3f);
    EXPECT_EQ(completions, 100);
}

}  // namespace
}  // namespace engine
