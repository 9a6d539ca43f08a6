/*
 * Tries out the small helpers of the views one at a time: texts, guide finger, figures, tweens,
 * atlas coordinates, after-images, physics triggers and rays. Each test spawns objects from short
 * template texts, lets frames or seconds pass, and reads the resulting state from the objects. The
 * tests share no objects, as each has its own staged scene.
 */
#include "client/guide_finger.h"
#include "client/physics_view.h"
#include "client/rich_text_helper.h"
#include "client/set_atlas_uvs.h"
#include "client/show_income_text.h"
#include "client/skeleton_view.h"
#include "client/sprite_ghost.h"
#include "client/trigger_behaviours.h"
#include "client/tween_wrap.h"
#include "config/text_keys.h"
#include "engine/animation/skeleton.h"
#include "engine/physics/collider.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "tests/support/staged_test.h"

namespace game {
namespace {

using ViewHelpersTest = StagedTest;

TEST_F(ViewHelpersTest, LocalisedTextsTakeArgumentsAndAnEmptyKeyChangesNothing) {
    const auto text = Spawn("{Text: old, L10N: ''}").Get<engine::Text>();
    EXPECT_EQ(text->GetText(), "old");
    // The argument replaces the placeholder in the localised text, giving 1.5K/sec.
    RichTextHelper::SetTextL10N(text, TextKey::kIncomePerSecond, {"1.5K"});
    EXPECT_EQ(text->GetText(), "1.5K/sec");
}

TEST_F(ViewHelpersTest, ARemovedGuideFingerNeverReturns) {
    SceneObject& spot = Spawn("name: Spot");
    GuideFinger finger;
    const auto show = [&](bool wanted) {
        finger.ShowIf(wanted, scene, EBeginnerGuideFingerType::UI3D, spot);
        return spot.ChildCount();
    };
    // A braced list is evaluated from left to right, so the five calls run in the order written.
    // The second true adds no second finger, false removes the one there, and the last true brings
    // none back.
    EXPECT_EQ((std::vector{show(false), show(true), show(true), show(false), show(true)}),
              (std::vector{0, 1, 1, 0, 0}));
}

TEST_F(ViewHelpersTest, AFigureCarriesDishesOnly) {
    auto& figure = scene.AddChild<SkeletonViewComponent>();
    SkeletonViewComponentSystem::Load(figure, Spawn("+Body: {Skeleton: {rig: skeletons/person, skin: skater}}"))
        .GetResult();

    // Slot 2 of the figure is the attachment food2.
    SkeletonViewComponentSystem::SetItem(figure, "dishes/taco", 2);
    EXPECT_EQ(figure.skeletonAnimation->Attachment("food2")->name, "dishes/taco");
    // A name outside dishes/ is refused, and so is a dish that does not exist.
    EXPECT_ANY_THROW(SkeletonViewComponentSystem::SetItem(figure, "icons/coin", 1));
    EXPECT_ANY_THROW(SkeletonViewComponentSystem::SetItem(figure, "dishes/none", 1));
    SkeletonViewComponentSystem::ClearItem(figure, 2);
    EXPECT_EQ(figure.skeletonAnimation->Attachment("food2"), nullptr);
}

TEST_F(ViewHelpersTest, ATweenGoesOnWhileItsWaitIsPausedOrCancelled) {
    SceneObject& object = Spawn("name: Mover");
    // Pausing the time scale holds up the returned wait but not the movement, so the object
    // arrives while the wait is still open.
    TimeScaleComponent::Instance().Pause();
    const auto paused = TweenWrap::DoMoveWrap(object, {4, 0}, 0.5f, engine::Ease::Linear);
    Wait(1);
    EXPECT_FLOAT_EQ(object.Position().x, 4);
    EXPECT_FALSE(paused.IsCompleted());
    TimeScaleComponent::Instance().Restart();
    // Longer than the tween's 0.5 seconds, since the wait needs its time after the restart.
    Wait(0.625);
    EXPECT_TRUE(paused.IsCompleted());

    const auto token = KoCancellationToken::Create();
    const auto cancelled = TweenWrap::DoMoveWrap(object, {8, 0}, 0.5f, engine::Ease::Linear, token);
    // Cancelling completes the wait at once. The tween is not stopped and still reaches 8.
    token.Cancel();
    EXPECT_TRUE(cancelled.IsCompleted());
    Wait(0.5);
    EXPECT_FLOAT_EQ(object.Position().x, 8);
}

TEST_F(ViewHelpersTest, AnIncomeTextLastsAsLongAsItsLatestTween) {
    const auto& text = Spawn("{ShowIncomeText: {}, Tween: {y: [0, 1], delay: 0.2}, Tween#2: {x: [0, 1], time: 1.1}}");
    // The first tween ends after 0.2 + 1 = 1.2 seconds, as its time defaults to one second, and
    // the second after 1.1. The later end counts, in milliseconds.
    EXPECT_EQ(text.Get<ShowIncomeText>()->GetLDuration(), 1200);
}

TEST_F(ViewHelpersTest, AtlasCoordinatesFollowTheSpriteAndLeaveAnObjectWithoutOne) {
    SceneObject& picture = Spawn("{Image: dishes/taco, SetAtlasUvs: {everyFrame: true}}");
    SceneObject& bare = Spawn("SetAtlasUvs:");
    const auto image = picture.Get<engine::Image>();
    game.RunFrames(1);
    // Only the sprite is exchanged. The next frame must bring the new coordinates to the image,
    // because everyFrame is set.
    image->sprite = game.engine.GetAssets().Find<engine::Sprite>("dishes/cone");
    game.RunFrames(1);
    EXPECT_EQ(image->GetFloat("_MinXUV"), image->sprite->uv.bottomLeft.x);
    EXPECT_LT(image->GetFloat("_MinYUV"), image->GetFloat("_MaxYUV"));
    // Without an image to work on, the component does not stay on its object.
    EXPECT_FALSE(bare.Get<SetAtlasUvs>());
}

TEST_F(ViewHelpersTest, ATrailReusesItsAfterImagesAndEndsWhenSwitchedOff) {
    // An after-image fades in 0.3 seconds and a new one is due each 0.25, so only a few are
    // visible together.
    game.engine.GetAssets().DefineTemplate("ghost",
                                           "{SpriteGhost: {}, Sprite: white, Tween: {alpha: [1, 0], time: 0.3}}");
    const auto tail = Spawn("{pos: [3, 2], SpriteGhostTail: {ghost: ghost, every: 0.25, active: true, mirrored: true}}")
                          .Get<SpriteGhostTail>();
    Wait(1);
    const auto ghosts = game.engine.GetScene().Find("GhostRoot");
    EXPECT_EQ(ghosts->Child(0).Position(), Vec3(3, 2));
    // The mirrored trail flips its images with a negative horizontal scale.
    EXPECT_EQ(ghosts->Child(0).LocalScale().x, -1);

    // About twelve more images fall due in the next three seconds. An unchanged object count shows
    // that finished ones are used again.
    const int objects = game.engine.GetScene().ObjectCount();
    Wait(3);
    EXPECT_EQ(game.engine.GetScene().ObjectCount(), objects);
    tail->isActive = false;
    Wait(1);
    EXPECT_EQ(ghosts->ChildCount(), 0);
}

TEST_F(ViewHelpersTest, AConveyorCarriesBodiesIntoATriggerThatReportsOnlyItsLayer) {
    // The belt reaches from -4 to 4 in height, so it carries both the cart at 2 and the crate at
    // -2. Only the length of the direction is ignored: 50 still means a speed of 2.
    Spawn("{Collider: {size: [20, 8], trigger: true}, Conveyor2D: {speed: 2, direction: [50, 0]}}");
    const auto& gate = Spawn("{pos: [4, 0], Collider: {size: [1, 8], trigger: true}, TriggerEnter2D: Carts}");
    gate.Get<TriggerEnter2DBehaviour>()->TriggerEnterAction = [](engine::Collider& other) {
        Trace(other.Object().Name());
    };
    SceneObject& cart = Spawn("{name: Cart, layer: Carts, pos: [0, 2], RigidBody: {}, Collider: {}}");
    // Passes through the same gate, but is not on the Carts layer and so leaves no trace.
    Spawn("{name: Crate, pos: [0, -2], RigidBody: {}, Collider: {}}");

    Wait(2);
    EXPECT_NEAR(cart.Position().x, 4, 0.2);  // pushed with 2, not with 100
    EXPECT_EQ(TakeTrace(), Lines{"Cart"});
}

TEST_F(ViewHelpersTest, ARayFindsInteractiveCollidersUnlessTheInterfaceCoversThem) {
    const auto& physics = scene.AddComponent<PhysicsViewComponent>();
    Spawn("{layer: RaycastInteractive, Collider: {size: 2}}");
    Spawn("{pos: [5, 0], Collider: {size: 2}}");
    game.RunFrames(1);
    EXPECT_TRUE(PhysicsViewComponentSystem::RayDetect(physics, {540, 960}));
    // 320 pixels right of the centre is 5 units, right on the second collider, which is not on the
    // RaycastInteractive layer.
    EXPECT_FALSE(PhysicsViewComponentSystem::RayDetect(physics, {860, 960}));

    // The button lies over the centre of the screen, so the ray that hit before now finds nothing.
    Spawn("{size: 200, Button: {}}", GlobalComponent::Instance().Global->uiNormalRoot);
    game.RunFrames(1);
    EXPECT_FALSE(PhysicsViewComponentSystem::RayDetect(physics, {540, 960}));
}

}  // namespace
}  // namespace game
