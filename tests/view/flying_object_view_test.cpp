#include "view/flying_object_view.h"

#include "engine/assets/behaviour_types.h"
#include "engine/draw/camera.h"
#include "features/gifts/flying_object.h"
#include "tests/support/staged_game_test.h"
#include "view/gift_body.h"

namespace game {

struct UIFlyingObjectGift;

namespace {

using enum EFlyingObjectType;
using testing::ElementsAre;
using testing::IsEmpty;

// In seconds; the table row takes it in milliseconds.
constexpr double kReappearSeconds = 5;
constexpr engine::Rect kBetweenTheBars{{130, 360}, {950, 1640}};

// A task that is done at once, for hooks that have to return one. T is the hook's own parameter
// type.
template <class T>
KoTask<> Finished(T&) {
    co_return;
}

KoTask<> TraceGift(UIWindow&, Entity* gift) {
    Trace("window " + std::to_string(ConfigIdOf(*gift)));
    co_return;
}

// Listed under the real window's type id, so the view's request to open that window ends in
// TraceGift.
IAUIEventHandler GiftWindowStandIn() {
    const auto nothing = [](UIWindow&) {};
    return {.WindowID = TypeIdOf<UIFlyingObjectGift>(),
            .WindowPath = "ui/common/text",
            .OnInitWindowData = nothing,
            .OnInitComponentAsync = Finished<UIWindow>,
            .OnRegisterUIEvent = nothing,
            .OnShowWindowAsync = TraceGift,
            .OnHideWindow = nothing,
            .BeforeUnload = nothing};
}

class FlyingGiftTest : public StagedGameTest {
protected:
    void SetUp() override {
        // The tables and handlers are set before StartStaged. The behaviour is registered after
        // it, but before a gift is loaded.
        Tune([](Tables& tables) {
            tables.TbCommonConfig.FlyingObjectMoveDuration = 3;
            tables.TbCommonConfig.FlyingObjectWaitTime = 2.5f;
            tables.TbCommonConfig.FlyingObjectTotalTime = 20;
            tables.TbFlyingObjectConfig.FlyingObjectSpawnDuration = kReappearSeconds * 1000;
        });
        List([](TypeList& types) {
            types.Add(GiftWindowStandIn());
            types.Add(FlyingObjectViewHooks{Finished<FlyingObject>, [](FlyingObject&) { Trace("next gift"); }});
        });
        StartStaged();
        Engine().GetBehaviourTypes().Register<GiftBody>("GiftBody");
    }

    static FlyingObject& Gift(EFlyingObjectType type) {
        return *FlyingObjectComponentSystem::GetChild(Scene().Require<FlyingObjectComponent>(), type);
    }
    // Loading has to be finished before the gift can appear. GetResult also passes on the
    // exception of a failed load.
    static FlyingObjectView& SendUp(EFlyingObjectType type) {
        FlyingObjectViewSystem::LoadFor(Gift(type)).GetResult();
        FlyingObjectViewSystem::AppearFor(Gift(type));
        return Gift(type).Require<FlyingObjectView>();
    }
    static Vec2 OnScreen(const FlyingObjectView& view) {
        return engine::Camera::Main()->WorldToScreen(view.TemplateObjTransform->FindDescendant("Body")->Position());
    }
    // Press and release fall on the same point, and the frame that follows lets the game handle
    // them.
    void Tap(const FlyingObjectView& view) {
        const Vec2 point = OnScreen(view);
        Engine().GetInput().Press(point);
        Engine().GetInput().Release(point);
        Wait(0.125);
    }
};

TEST_F(FlyingGiftTest, HoversFromColumnToColumnAndPausesWholeSeconds) {
    const FlyingObjectView& view = SendUp(SpeedUp);
    const SceneObject& object = *view.TemplateObjTransform;
    const Vec3 first = view.RepeatPos;
    // Entering takes up to two seconds, and the first flight three more. The wait time of 2.5
    // counts as 2: the gift reaches the second point at 5, still belongs to it at 6.875 and turns
    // back at 7.
    Wait(2);
    EXPECT_EQ(object.LocalPosition(), first);

    Wait(3);
    const Vec3 second = view.RepeatPos;
    EXPECT_EQ(second.x, -first.x);
    EXPECT_NEAR(engine::Length(object.LocalPosition() - second), 0, 1e-3);
    Wait(1.875);
    EXPECT_EQ(view.RepeatPos, second);
    Wait(0.125);
    EXPECT_EQ(view.RepeatPos.x, first.x);
}

TEST_F(FlyingGiftTest, StaysClearOfTheBarsThenLeavesAndOnlyThenTheDelayStarts) {
    const FlyingObjectView& view = SendUp(FreeMoney);
    Wait(2);
    // Checks 144 frames, which is the rest of the gift's 20 seconds after it has entered.
    for (int frame = 0; frame < 18 * 8; ++frame) {
        Wait(0.125);
        const Vec2 point = OnScreen(view);
        ASSERT_TRUE(kBetweenTheBars.Contains(point)) << point.x << ", " << point.y;
    }
    Wait(1.5);
    EXPECT_EQ(view.TemplateObjTransform->LocalPosition(), view.EndPos);
    // The gift is still shown at 24.75 seconds and hidden at 25.
    Wait(3.25);
    EXPECT_TRUE(view.TemplateObjTransform->IsActiveSelf());
    Wait(0.25);
    EXPECT_FALSE(view.TemplateObjTransform->IsActiveSelf());
    EXPECT_NEAR(view.TemplateObjTransform->LocalPosition().x, 0.8 * view.Dir, 1e-3);

    // The delay of 5 seconds counts from the hiding at 25: there is no trace at 29.5, and the next
    // gift has been asked for by 30.25.
    Wait(kReappearSeconds - 0.5);
    EXPECT_THAT(TakeTrace(), IsEmpty());
    Wait(0.75);
    EXPECT_THAT(TakeTrace(), ElementsAre("next gift"));
}

TEST_F(FlyingGiftTest, ATapOpensTheWindowAndLeavesTheDelayToIt) {
    // Entering, in a pause, in a hover flight, and on the way out.
    const std::pair<EFlyingObjectType, double> taps[]{
        {SpeedUp, 1.75}, {FreeMoney, 6}, {AutomaticCollection, 8}, {SpeedUp, 22.5}};
    for (const auto& [type, seconds] : taps) {
        const FlyingObjectView& view = SendUp(type);
        Wait(seconds);
        Tap(view);
        // Longer than the rest of the trip and the delay together, so a next gift that was still
        // coming would be in the trace.
        Wait(40);
        EXPECT_FALSE(view.TemplateObjTransform->IsActiveSelf());
        EXPECT_THAT(TakeTrace(), ElementsAre("window " + std::to_string(static_cast<int>(type))));
        Windows().CloseWindow(TypeIdOf<UIFlyingObjectGift>());
    }
}

TEST_F(FlyingGiftTest, AnchorsTakenFromTheScreenStandInTwoColumnsOfThree) {
    FlyingObjectView& view = SendUp(SpeedUp);
    FlyingObjectViewSystem::SetPoints(view);
    ASSERT_EQ(view.PosList.size(), 6);
    const auto camera = engine::Camera::Main();
    // The first and last of the six points are opposite corners: x 180 and 900 are the two
    // columns, y 1600 and 320 the outer rows.
    EXPECT_NEAR(engine::Length(camera->WorldToScreen(view.PosList.front()) - Vec2{180, 1600}), 0, 0.1);
    EXPECT_NEAR(engine::Length(camera->WorldToScreen(view.PosList.back()) - Vec2{900, 320}), 0, 0.1);
}

TEST_F(FlyingGiftTest, AFailedLoadLeavesNoView) {
    // A behaviour that does not exist makes the load throw, and no half-made view may stay on the
    // gift.
    Engine().GetAssets().DefineTemplate(Gift(SpeedUp).DocData().PrefabPath, "NoSuchBehaviour:");
    EXPECT_ANY_THROW(SendUp(SpeedUp));
    EXPECT_EQ(Gift(SpeedUp).GetComponent<FlyingObjectView>(), nullptr);
}

}  // namespace
}  // namespace game
