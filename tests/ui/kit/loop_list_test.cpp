#include "engine/assets/behaviour_types.h"
#include "engine/input/input.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/staged_test.h"
#include "ui/kit/controls.h"
#include "ui/kit/loop_vertical_scroll_view.h"

namespace game {
namespace {

// Rows of 100 in a viewport of 350, each named after its index.
struct LoopList : StagedTest {
    LoopList() {
        game.engine.GetBehaviourTypes().Register<LoopVerticalScrollView>("LoopList");
        game.engine.GetAssets().DefineTemplate("test/row", "{size: [300, 100], +Label: {Text: word}}");
        list = Spawn("{include: ui/common/loop_list, with: {row: test/row, spacing: 0}, size: [300, 350]}",
                     GlobalComponent::Instance().Global->uiNormalRoot)
                   .Get<LoopVerticalScrollView>();
        list->SetRenderCellAction([](int index, SceneObject& row) { row.SetName(std::to_string(index)); });
    }

    void DragAndRelease(float step, int frames) {
        engine::Input& input = game.engine.GetInput();
        Vec2 finger = game.engine.ScreenSize() * 0.5f;
        input.Press(finger);
        for (int frame = 0; frame < frames; ++frame) {
            finger.y += step;
            input.Move(finger);
            game.RunFrames(1);
        }
        input.Release(finger);
        Wait(3);
    }

    [[nodiscard]] SceneObject& Content() const { return list->contentRectTransform->Object(); }
    [[nodiscard]] engine::Rect RectOfRow(int index) const {
        return Content().Find(std::to_string(index))->Get<RectTransform>()->RectIn(list->viewRectTransform->Object());
    }

    Handle<LoopVerticalScrollView> list;
};

TEST_F(LoopList, RestsAtEitherEndWhateverItsLengthAndRecyclesItsRows) {
    const engine::Rect view = list->viewRectTransform->LocalRect();
    for (const int count : {4, 5, 30}) {
        SCOPED_TRACE(count);
        list->ClearCells();
        ScrollViewHelper::SetVisible(*list, true, count);

        DragAndRelease(30, 150);
        EXPECT_NEAR(RectOfRow(count - 1).min.y, view.min.y, 1);
        EXPECT_LE(Content().ChildCount(), 6);

        DragAndRelease(-30, 150);
        EXPECT_NEAR(RectOfRow(0).max.y, view.max.y, 1);
    }
}

TEST_F(LoopList, ARowBoundToAnotherCellForgetsTheControlsOfTheOldOne) {
    struct Row final : BoundView {
        Bound<Text> label{*this, "Label"};
    };
    ScrollViewHelper::SetVisible(*list, true, 2);
    Row& row = scene.AddChild<Row>();
    for (int cell = 0; cell < 2; ++cell) {
        row.BindTrans(Content().Child(cell));
        EXPECT_EQ(row.label->Object().Parent().Get(), &Content().Child(cell));
    }
}

}  // namespace
}  // namespace game
