/*
 * Drives buttons, groups, toggles, text fields and scroll views with simulated fingers and typing.
 * Each test builds its interface from a short description, acts on it, and then reads the clicks
 * or values that came of it. Watch records clicks by button name in one shared list and TakeClicks
 * empties it, so an expected list also proves which watched buttons stayed silent.
 */
#include <gmock/gmock.h>

#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"
#include "tests/engine/ui/interface_fixture.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Controls : public InterfaceFixture {
protected:
    void Watch(std::initializer_list<const char*> buttons) {
        for (const char* name : buttons) The<Button>(name).onClick.Add([this, name] { clicks_.emplace_back(name); });
    }
    std::vector<std::string> TakeClicks() { return std::exchange(clicks_, {}); }

private:
    std::vector<std::string> clicks_;
};

TEST_F(Controls, TheTopmostThingThatTakesHitsGetsTheTap) {
    Spawn("pos: [2, 0]\nCanvas: world\n+InWorld: {size: [600, 100], Button: }");
    Show(R"(
+Under: {size: 200, Button: }
+Over: {size: 100, Button: }
+Decoration: {size: 400, Image: white}
+Blocker: {pos: [0, 90], size: 40, Image: {hits: true}}
+Shrunk: {size: 900, scale: 0, Button: }
+Clipped: {pos: [0, -300], size: 100, Mask: , +Wide: {size: [400, 100], Button: }}
)");
    Watch({"InWorld", "Under", "Over", "Wide", "Shrunk"});
    // Seven taps make four clicks. Blocker takes (0, 90) from Under, though it has no button of
    // its own; Shrunk is scaled to nothing; and Wide reaches x = 200 but its mask ends at 50, so
    // (150, -300) misses it.
    for (const Vec2 point : {Vec2{0, 0}, {80, 0}, {0, 90}, {400, 0}, {450, 0}, {0, -300}, {150, -300}}) Tap(point);
    EXPECT_THAT(TakeClicks(), ElementsAre("Over", "Under", "InWorld", "Wide"));
}

TEST_F(Controls, GroupsLockOrLetThrough) {
    Show("+Under: {size: 100, Button: }\n+Group: {CanvasGroup: , +Over: {size: 100, Button: }}");
    Watch({"Under", "Over"});
    // A locked group still takes the hit, so Under gets nothing either.
    The<CanvasGroup>("Group").interactable = false;
    Tap({});
    EXPECT_THAT(TakeClicks(), IsEmpty());
    The<CanvasGroup>("Group").blocksHits = false;
    Tap({});
    EXPECT_THAT(TakeClicks(), ElementsAre("Under"));
}

TEST_F(Controls, AButtonSquashesAndStillClicksAtItsVeryEdge) {
    Show("+Buy: {size: [600, 100], scale: 1.5, Button: }");
    Watch({"Buy"});
    const RectTransform& rect = The<RectTransform>("Buy");
    const float width = rect.WorldRect().Width();
    // The scaled button reaches x = 450. Squashed below 95 percent it ends before 427.5, so the
    // finger is outside the drawn button and must still click.
    Press({449, 0});
    Run(30);
    EXPECT_LT(rect.WorldRect().Width(), width * 0.95f);
    Release({449, 0});
    Run(60);
    EXPECT_THAT(TakeClicks(), ElementsAre("Buy"));
    EXPECT_EQ(rect.WorldRect().Width(), width);
}

TEST_F(Controls, APressThatIsAbandonedDoesNotClick) {
    Spawn("pos: [0, 10]\nCanvas: world\n+InWorld: {size: 400, Button: }");
    Show("+Buy: {size: 200, Button: }\n+Popup: {active: false, anchor: fill, Image: {hits: true}}");
    Watch({"Buy", "InWorld"});

    Press({});
    Release({300, 0});

    Press({0, 640});
    Release({0, 700});

    Press({});
    // Losing the focus drops the press, so the release afterwards has nothing to complete.
    engine.SetFocused(false);
    engine.SetFocused(true);
    Release({});

    Press({});
    // The finger has not moved, but the popup now lies over the button.
    The<Graphic>("Popup").Object().SetActive(true);
    Release({});
    EXPECT_THAT(TakeClicks(), IsEmpty());
}

TEST_F(Controls, AClickRunsAllItsListenersThoughTheFirstDestroysTheButton) {
    Show("+Buy: {size: 100, Button: }");
    Button& button = The<Button>("Buy");
    button.onClick.Add([&] {
        // The list is emptied while it is being run; the listener that Watch adds next must be
        // called all the same.
        button.onClick.Clear();
        button.Object().Destroy();
    });
    Watch({"Buy"});
    Tap({});
    EXPECT_THAT(TakeClicks(), ElementsAre("Buy"));
}

TEST_F(Controls, TheSelectionIsStillThereAtFingerUp) {
    Spawn("Canvas: world\n+Opener: {size: 100, Button: }");
    std::vector<int> layers;
    engine.GetInput().fingerUp.Add([&](const Finger&) {
        const Handle<SceneObject> selected = engine.GetEventSystem().Selected();
        // Here -1 stands for no selection, as after the tap beside the button.
        layers.push_back(selected ? selected->Layer() : -1);
    });
    Tap({});
    Tap({300, 0});
    EXPECT_THAT(layers, ElementsAre(kInterfaceLayer, -1));
}

TEST_F(Controls, FingersTakeTheLowestFreeIndex) {
    std::vector<std::pair<int, int>> indexAndCount;
    Input& input = engine.GetInput();
    input.fingerDown.Add([&](const Finger& f) { indexAndCount.emplace_back(f.index, input.ActiveFingerCount()); });
    Press({}, 70);
    Press({}, 71);
    Release({}, 70);
    // No finger has this id, so nothing is freed. Finger 71 keeps index 1, and 72 takes the 0 that
    // 70 gave up.
    Release({}, 99);
    Press({}, 72);
    EXPECT_THAT(indexAndCount, ElementsAre(std::pair(0, 1), std::pair(1, 2), std::pair(0, 2)));
}

TEST_F(Controls, AToggleReportsEveryChangeAndNothingElse) {
    Show("+Music: {size: 100, Toggle: {whenOn: Tick}, +Tick: }");
    Toggle& toggle = The<Toggle>("Music");
    std::vector<bool> changes;
    toggle.onValueChanged.Add([&](bool on) { changes.push_back(on); });
    // The toggle starts out off, so this is no change, and neither is the second true below.
    toggle.SetOn(false);
    toggle.SetOn(true);
    toggle.SetOn(true);
    Tap({});
    EXPECT_THAT(changes, ElementsAre(true, false));
    EXPECT_FALSE(toggle.Object().Find("Tick")->IsActiveSelf());
}

TEST_F(Controls, ATextFieldTakesTypingOnlyWhileSelected) {
    Show("+Field: {size: 100, TextField: Label, +Label: {Text: }}");
    engine.GetInput().Type("no");
    Tap({});
    // The backspace takes away the whole Chinese character, not just one of its bytes, and leaves
    // the 2 before it.
    engine.GetInput().Type("12钱\bK");
    Tap({300, 0});
    engine.GetInput().Type("no");
    Step();
    EXPECT_EQ(The<TextField>("Field").Value(), "12K");
    EXPECT_EQ(The<Text>("Label").GetText(), "12K");
}

TEST_F(Controls, AScrollViewFollowsTheFingerGlidesAndSpringsBack) {
    Show(R"(
+List:
  size: [400, 600]
  ScrollView: Content
  Mask:
  +Content: {anchor: fill-top, pivot: top, Column: {fit: height}, +Row$i: {repeat: 10, size: [400, 300], Button: }}
)");
    Watch({"Row1", "Row2"});
    const ScrollView& list = The<ScrollView>("List");

    Drag({0, -200}, {0, 100}, 10);
    EXPECT_NEAR(list.Offset(), 300, 0.1);
    Release({0, 100});
    Run(200);
    EXPECT_GT(list.Offset(), 500);
    EXPECT_THAT(TakeClicks(), IsEmpty());

    // Ten rows of 300 in a view of 600 leave 2400 to scroll. A pull of 9000 goes past either end
    // by 50 to 250, and on release the list springs back to that end.
    for (const auto& [pull, end] : {std::pair(9000.0f, 2400.0f), std::pair(-9000.0f, 0.0f)}) {
        Drag({}, {0, pull}, 20);
        EXPECT_THAT(std::abs(list.Offset() - end), testing::AllOf(testing::Gt(50), testing::Lt(250)));
        Release({0, pull});
        Run(120);
        EXPECT_NEAR(list.Offset(), end, 0.01);
    }
}

}  // namespace
}  // namespace engine
