/*
 * Shows, hides and closes a probe window on a bare framework, and checks the order in which its
 * handler's callbacks run. Each callback goes through one step function that either records its
 * name in the trace or throws once on request, so a test reads success and failure from the same
 * list. Showing yields its result without a frame being run, while hiding needs frames for the
 * closing animation. The last test leaves the handler aside and moves the view to another object,
 * to see which bindings survive.
 */
#include "engine/ui/button.h"
#include "tests/support/bare_framework.h"
#include "tests/support/traced_test.h"
#include "ui/kit/window.h"

namespace game {
namespace {

struct ESLabelViewComponent final : BoundView {
    Bound<SceneObject> E_Mark{*this, "E_Mark"};
    // The probe's template has no such child, so this binding is the one that MissingPaths reports
    // and that fails when it is dereferenced.
    Bound<SceneObject> E_Absent{*this, "E_Absent"};
};
struct ESLabel final : Widget<ESLabelViewComponent> {};

struct UIProbeViewComponent final : WindowView {
    Bound<engine::Button> E_BuyButton{*this, "E_Buy"};
    Nested<ESLabel> label{*this, "E_Buy/ES_Label"};
};
struct UIProbe final : Widget<UIProbeViewComponent> {};

// The step that is to fail next.
std::string failingStep;

// Exchanging the name for an empty one makes the failure happen once, so a later attempt at the
// same step succeeds. A step that throws is not traced.
void Step(const std::string& name) {
    if (failingStep == name) throw std::runtime_error(std::exchange(failingStep, ""));
    Trace(name);
}

void ListProbe(TypeList& types) {
    types.Add<IAUIEventHandler>(WindowHandler<UIProbe>{
        .registerUIEvent =
            [](UIProbe& self) {
                // Comes before the listeners are added, so a failing registration leaves the
                // button without any.
                Step("register");
                // The hide is added before the payment. The first click starts the hide and still
                // reaches "paid"; a second click must reach neither.
                self.View().E_BuyButton->onClick.Add([] { Windows().HideWindow<UIProbe>(); });
                self.View().E_BuyButton->onClick.Add([] { Trace("paid"); });
            },
        .show = [](UIProbe&, Entity*) { Step("show"); },
        .hide = [](UIProbe&) { Step("hide"); },
    });
    types.Event(+[](EntityScene&, const HideWindowEvent&) { Trace("hidden"); });
}

struct WindowManagerTest : TracedTest {
    WindowManagerTest() {
        // Both animations last 0.25 s: one frame is too short for the closing one, while four more
        // are enough.
        game.engine.GetAssets().DefineTemplate("UI_Probe", R"(
+Panel:
  Animator: {Open: {time: 0.25}, Close: {time: 0.25}}
  +E_Buy:
    Button:
    +ES_Label: {+E_Mark: {}}
)");
    }

    // Takes the result at once, so an error during loading is thrown here. The view that it
    // returns is usable only while the window stays loaded.
    UIProbeViewComponent& Show() { return windows.ShowWindow<UIProbe>().GetResult()->Require<UIProbe>().View(); }

    // Must stay above the reference below, whose initialiser already needs the root scene.
    BareFramework game{ListProbe};
    UIComponent& windows = Root::Scene().AddComponent<UIComponent>();
};

TEST_F(WindowManagerTest, ADoubleTapPaysOnceAndHidesOnceAfterTheAnimation) {
    auto& view = Show();
    // The window is already shown, so this must not run the show callback again.
    Show();
    view.E_BuyButton->Click();
    view.E_BuyButton->Click();
    windows.HideWindow<UIProbe>();
    game.RunFrames(1);
    EXPECT_EQ(TakeTrace(), (Lines{"register", "show", "paid"}));
    game.RunFrames(4);
    EXPECT_EQ(TakeTrace(), (Lines{"hide", "hidden"}));
    EXPECT_FALSE(view.uiTransform->IsActiveSelf());
}

TEST_F(WindowManagerTest, AShowDuringTheCloseAnimationFinishesTheHideFirst) {
    auto& view = Show();
    windows.HideWindow<UIProbe>();
    // The second show waits for the hide under way: "hide" and "hidden" come before its "show",
    // and the window ends up taking input.
    Show();
    game.RunFrames(4);
    EXPECT_EQ(TakeTrace(), (Lines{"register", "show", "hide", "hidden", "show"}));
    EXPECT_TRUE(view.E_BuyButton->AcceptsInput());
}

TEST_F(WindowManagerTest, AFailedLoadLeavesNothingAndAFailedShowCanBeClosed) {
    const int objects = game.engine.GetScene().ObjectCount();
    // A failing registration reaches the caller and undoes the load: no window is kept, and the
    // object count returns to what it was.
    failingStep = "register";
    EXPECT_THROW(Show(), std::runtime_error);
    game.RunFrames(1);
    EXPECT_EQ(windows.GetWindow<UIProbe>(), nullptr);
    EXPECT_EQ(game.engine.GetScene().ObjectCount(), objects);

    // A failing show is only logged. The window exists, so closing it still runs the hide and
    // frees its objects. The single "register" in the trace belongs to this second load, since the
    // failed one left none.
    failingStep = "show";
    Show();
    windows.CloseWindow(TypeIdOf<UIProbe>());
    game.RunFrames(4);
    EXPECT_EQ(TakeTrace(), (Lines{"register", "error: show", "hide", "hidden"}));
    EXPECT_EQ(game.engine.GetScene().ObjectCount(), objects);
}

TEST_F(WindowManagerTest, BoundChildrenAreForgottenWhenTheViewMoves) {
    auto& view = Show();
    EXPECT_EQ(view.MissingPaths(), Lines{"E_Buy/ES_Label/E_Absent"});
    // Held as a Ref, so that it can be seen to turn null once the view is bound elsewhere and the
    // old label is gone.
    const Ref<ESLabel> label = *view.label;
    EXPECT_EQ(FailureOf([&] { *label->View().E_Absent; }), "'E_Absent' of ESLabelViewComponent is missing");

    SceneObject& other = game.engine.Instantiate("UI_Probe");
    view.BindTrans(other);
    EXPECT_FALSE(label);
    EXPECT_TRUE(view.E_BuyButton->Object().IsWithin(other));
    EXPECT_TRUE(view.label->View().E_Mark->IsWithin(other));

    // With its root destroyed the view has nowhere to search: Find gives nothing, and the reason
    // is logged instead of thrown.
    other.Destroy();
    EXPECT_FALSE(view.E_BuyButton.Find());
    EXPECT_EQ(TakeTrace().back(), "error: uiTransform is null.");
}

}  // namespace
}  // namespace game
