/*
 * Animations written as template text are played on a virtual clock and checked by the state they
 * leave on their objects. Each test spawns a template, starts it from code where it does not start
 * by itself, lets frames pass with Wait and reads positions, scales, colours or the number of
 * quads drawn. The fixture spawns a camera first, since the quad counts depend on one.
 */
#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/animation/particles.h"
#include "engine/animation/skeleton.h"
#include "engine/animation/timeline.h"
#include "engine/animation/tween_animation.h"
#include "engine/draw/sprite_renderer.h"
#include "tests/engine/engine_fixture.h"

namespace engine {
namespace {

class Authored : public EngineFixture {
protected:
    Authored() { Spawn("Camera:"); }
    std::size_t QuadsDrawn() { return engine.Draw().Quads().size(); }
};

TEST_F(Authored, ATweenPlaysFromWhereverCodePutsItsObject) {
    SceneObject& text = Spawn("{Sprite: white, Tween: {y: [0, 2], alpha: {0.5: 1, 1: 0}, delay: 0.2, auto: false}}");
    TweenAnimation& rise = *text.Get<TweenAnimation>();
    EXPECT_FLOAT_EQ(rise.Delay() + rise.Duration(), 1.2f);
    for (const float y : {10.0f, -4.0f}) {
        text.SetLocalPosition({0, y});
        rise.Restart();
        // The delay of 0.2 leaves 0.5 of the one-second rise, so the object is 1 of its 2 units
        // above where code put it. The next wait passes the end at 1.2, where alpha has reached 0.
        Wait(0.7f);
        EXPECT_NEAR(text.Position().y, y + 1, 1e-3f);
        Wait(0.6f);
        EXPECT_EQ(text.Get<SpriteRenderer>()->color.a, 0);
        rise.Rewind();
        EXPECT_EQ(text.Position().y, y);
        EXPECT_EQ(text.Get<SpriteRenderer>()->color.a, 1);
    }
}

TEST_F(Authored, AnObjectPutAwayInMidTweenComesBackClean) {
    SceneObject& dish = Spawn("{scale: 2, Tween: {punch: 0.5, time: 0.3, auto: false}}");
    dish.Get<TweenAnimation>()->Restart();
    Wait(0.05f);
    // A punch is a share of the object's own scale: 2 * (1 + 0.5) = 3 at its peak.
    EXPECT_NEAR(dish.LocalScale().x, 3, 0.01f);
    // Deactivating must put the scale back; otherwise the object would return at about 3, and a
    // later punch would take that for its resting size.
    dish.SetActive(false);
    dish.SetActive(true);
    Wait(0.05f);
    EXPECT_EQ(dish.LocalScale().x, 2);
}

TEST_F(Authored, LoopsRepeatOrSwingBack) {
    SceneObject& wheel = Spawn("Tween: {rot: [0, 100], ease: linear, loop: true}");
    SceneObject& sign = Spawn("Tween: {rot: [0, 100], ease: linear, loop: yoyo}");
    // Each pass takes one second, so this is a quarter into the fourth. The plain loop is at 25,
    // while yoyo runs its even passes backwards and is at 100 - 25 = 75.
    Wait(3.25f);
    EXPECT_NEAR(wheel.LocalRotation(), 25, 0.1f);
    EXPECT_NEAR(sign.LocalRotation(), 75, 0.1f);
}

// The first state, Open, is the one a new panel starts in, which is why its scale is 0 straight
// after spawning. Idle is empty, so entering it shows what the state before it gave back.
constexpr const char* kPanel = R"(
Animator:
  Open: {scale: [0, 1], time: 0.25}
  Close: {scale: [1, 0], time: 0.1}
  Cheer: {time: 0.2, /Star: {active: true}, next: Idle}
  Idle:
+Star: {active: false}
)";

TEST_F(Authored, ATriggerWaitsForTheNextUpdateAndAReopenedPanelStartsOver) {
    SceneObject& panel = Spawn(kPanel);
    Animator& animator = *panel.Get<Animator>();
    EXPECT_EQ(panel.LocalScale().x, 0);
    Wait(1);
    animator.SetTrigger("Close");
    // The trigger is only noted until the next step, so the length is still that of Open, 0.25,
    // and not the 0.1 of Close.
    EXPECT_EQ(animator.CurrentStateLength(), 0.25f);
    Wait(0.2f);
    EXPECT_EQ(panel.LocalScale().x, 0);

    // This trigger is still pending when the panel is put away. It must be dropped, or the
    // reopened panel would close again instead of playing Open to scale 1.
    animator.SetTrigger("Close");
    panel.SetActive(false);
    panel.SetActive(true);
    Wait(0.3f);
    EXPECT_EQ(panel.LocalScale().x, 1);
}

TEST_F(Authored, LeavingAStateUndoesIt) {
    SceneObject& panel = Spawn(kPanel);
    panel.SetActive(false);
    // A state chosen while the object is inactive is kept on activation, unlike one left over from
    // before. Leaving Open also gives back the scale of 1 that it had held at 0.
    panel.Get<Animator>()->Play("Cheer");
    panel.SetActive(true);
    EXPECT_TRUE(panel.Child(0).IsActiveInHierarchy());
    EXPECT_EQ(panel.LocalScale().x, 1);
    Wait(0.3f);
    EXPECT_EQ(panel.Get<Animator>()->CurrentState(), "Idle");
    EXPECT_FALSE(panel.Child(0).IsActiveSelf());
}

TEST_F(Authored, ABurstIsGoneAfterItsDuration) {
    SceneObject& burst = Spawn(R"(
Particles: {sprite: effects/coin, count: 7, life: [0.3, 0.5]}
+Late: {Particles: {sprite: effects/star, count: 2, life: 0.5, delay: 0.25}}
)");
    Particles& particles = *burst.Get<Particles>();
    // The longest branch counts, children included: the stars end at 0.25 + 0.5 = 0.75, the coins
    // by 0.5. The checks at 0.1, 0.6 and 0.8 therefore see coins only, stars only and nothing.
    EXPECT_EQ(particles.Duration(), 0.75f);
    for (int play = 0; play < 2; ++play) {
        particles.Play();
        Wait(0.1f);
        EXPECT_EQ(QuadsDrawn(), 7u);
        Wait(0.5f);
        EXPECT_EQ(QuadsDrawn(), 2u);
        Wait(0.2f);
        EXPECT_EQ(QuadsDrawn(), 0u);
    }
}

TEST_F(Authored, ATimelineRunsItsStreamUntilStopped) {
    SceneObject& effect = Spawn(R"(
Timeline: {/Steam: {x: 3}, loop: true}
+Steam: {Particles: {sprite: effects/steam, count: 4, over: 0.5, life: 1, alpha: 1, loop: true, auto: false}}
)");
    EXPECT_EQ(QuadsDrawn(), 0u);
    effect.Get<Timeline>()->Play();
    // Four particles over 0.5 seconds make 8 a second, and each lives for 1 second, so 8 are alive
    // however long the stream has run.
    Wait(10.05f);
    EXPECT_EQ(QuadsDrawn(), 8u);
    EXPECT_EQ(effect.Child(0).Position().x, 3);
    effect.Get<Timeline>()->Stop();
    EXPECT_EQ(QuadsDrawn(), 0u);
    EXPECT_EQ(effect.Child(0).Position().x, 0);
}

TEST_F(Authored, ASkeletonLoopsHoldsAndMirrors) {
    Skeleton& figure = *Spawn("Skeleton: {rig: skeletons/person, skin: skater}").Get<Skeleton>();
    const auto hand = [&] { return figure.SlotPlacement("tool").origin; };
    figure.timeScale = 2;
    figure.Play("cook", true);
    const Vec2 start = hand();
    Wait(0.35f);
    const Vec2 raised = hand();
    EXPECT_GT(Length(raised - start), 0.05f);
    // At time scale 2 this half second is one second of animation, after which the looping clip is
    // back in the same pose.
    Wait(0.5f);
    EXPECT_LT(Length(hand() - raised), 1e-3f);

    // Without looping the clip stops in its last pose, which for this clip matches its first; 0.85
    // seconds play 1.7 seconds of it.
    figure.Play("cook", false);
    Wait(0.85f);
    EXPECT_LT(Length(hand() - start), 1e-3f);
    figure.scaleX = -1;
    EXPECT_NEAR(hand().x, -start.x, 1e-3f);
}

TEST_F(Authored, ASkeletonKeepsWhatItHoldsAcrossSkins) {
    Skeleton& figure = *Spawn("Skeleton: {rig: skeletons/person, skin: skater}").Get<Skeleton>();
    const std::size_t bare = QuadsDrawn();
    figure.SetAttachment("food1", &engine.GetAssets().Get<Sprite>("dishes/taco"));
    figure.SetSkin("granny");
    EXPECT_EQ(figure.Attachment("head")->name, "people/granny/head");
    EXPECT_EQ(QuadsDrawn(), bare + 1);
    EXPECT_THROW(figure.SetAttachment("food9", nullptr), std::invalid_argument);
    EXPECT_THROW(figure.Play("fly", true), std::invalid_argument);
}

TEST_F(Authored, MistakesAreReportedWithTheirLine) {
    const std::pair<const char*, const char*> mistakes[] = {
        {"Tween: {/Nobody: {x: 1}}", "Nobody"},
        {"Tween: {alpha: [0, 1]}", "alpha"},
        {"Tween: {x: {1: 0, 0.5: 1}}", "0.5"},
        {"Tween: {x: {1 wobbly: 0}}", "wobbly"},
        {"Tween: {x: []}", "value"},
        {"Animator: {Open: {next: Gone}}", "Gone"},
        {"Animator: {Open: {scael: 1}}", "scael"},
        {"Particles: {sprite: white, life: 0}", "life"},
        {"Skeleton: {rig: skeletons/person, skin: nobody}", "people/nobody"},
        {"Audio: sound/none", "sound/none"},
    };
    for (const auto& [text, culprit] : mistakes) {
        EXPECT_THAT(
            [&] { Spawn(std::string("name: Broken\n") + text); },
            testing::ThrowsMessage<DataError>(testing::AllOf(testing::HasSubstr(":2"), testing::HasSubstr(culprit))))
            << text;
    }
}

}  // namespace
}  // namespace engine
