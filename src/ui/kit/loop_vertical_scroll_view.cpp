/*
 * Shows a long list through a few row objects that are moved from one end to the other as the
 * content scrolls. The live rows are always one unbroken run of indexes, from cellStartIndex_ up
 * to but not including cellEndIndex_, in the same order as the content's children. Drag events
 * only set dragDelta_; OnUpdate then limits it or springs the content back at an end, and
 * OnLateUpdate applies it, slows it and recycles rows. Whenever a row comes or goes at the top,
 * the content shifts by one row so that the others seem to stand still.
 */
#include "ui/kit/loop_vertical_scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/fields.h"
#include "engine/log.h"
#include "engine/ui/layout_group.h"

namespace game {
namespace {

// How far past an end the content may be before a drag stops pulling it further.
constexpr float kFurthestPull = 30;
constexpr float kStandstill = 0.001f;  // A glide only ever nears 0.

}  // namespace

void LoopVerticalScrollView::Read(engine::Fields& fields) {
    fields("row", templateRectTransform);
    fields.Required("viewport", viewRectTransform);
    fields.Required("content", contentRectTransform);
    fields("itemCount", itemCount);
    fields("deceleration", deceleration);
    fields("elasticity", elasticity);
    fields.Choice("movement", movementType, {{"elastic", MovementType::Elastic}, {"clamped", MovementType::Clamped}});
    fields("maxDragValue", maxDragValue);

    // The layout sits on the content object, so this has to follow the reading of that field.
    layout_ = Content().Get<engine::VerticalLayoutGroup>();
    if (!layout_) fields.Fail("the content needs a Column");
    gameObjectPool_.Init(Object(), templateRectTransform ? &templateRectTransform->Object() : nullptr);
}

void LoopVerticalScrollView::OnCreate() {
    if (!templateRectTransform) engine::LogError("没有设置单元的预制体");
    engine::MakeTouchable(Object());
}

void LoopVerticalScrollView::RefillCells() {
    RefreshCellSize();
    cellStartIndex_ = cellEndIndex_ = 0;

    const float viewHeight = viewRectTransform->Size().y;
    canDrag_ = !(viewHeight / cellSizeWithSpacing_ >= static_cast<float>(itemCount));
    if (canDrag_) {
        // The check on the row size prevents an endless loop when the sum would not grow.
        for (float sum = 0; sum < viewHeight && cellSizeWithSpacing_ > 0; sum += cellSizeWithSpacing_) AddEndChild();
    } else {
        StopMoving();
        for (int i = 0; i < itemCount; ++i) AddEndChild();
    }
}

void LoopVerticalScrollView::ClearCells() {
    contentRectTransform->SetAnchoredPosition({});
    // Goes from the last child to the first, so that the indexes still to come stay valid as
    // children leave.
    for (int i = Content().ChildCount() - 1; i >= 0; --i) ReturnCellToPool(i);
}

void LoopVerticalScrollView::RefreshCells() {
    // Relies on child i being row cellStartIndex_ + i, which holds because rows are added and
    // removed only at the two ends.
    for (int i = 0; i < Content().ChildCount(); ++i) InvokeRenderCall(cellStartIndex_ + i, Content().Child(i));
}

void LoopVerticalScrollView::OnBeginDrag(const engine::PointerEvent&) {
    if (!canDrag_) return;
    dragDelta_ = 0;
    isDragging_ = true;
}

void LoopVerticalScrollView::OnDrag(const engine::PointerEvent& event) {
    // Each event replaces the last delta instead of adding to it. maxDragValue must not be
    // negative, as std::clamp needs its bounds in order.
    if (canDrag_) dragDelta_ = std::clamp(event.delta.y, -maxDragValue, maxDragValue);
}

void LoopVerticalScrollView::OnEndDrag(const engine::PointerEvent&) { isDragging_ = false; }

void LoopVerticalScrollView::StopMoving() {
    dragDelta_ = 0;
    isDragging_ = false;
}

// Acts only while the first or the last row has an object. After release the content is drawn to a
// resting place: 0 if only the first row is live, the bottom target if only the last is, and with
// both live the nearest point between the two.
void LoopVerticalScrollView::OnUpdate(float deltaTime) {
    const bool atTop = cellStartIndex_ == 0;
    const bool atBottom = cellEndIndex_ >= itemCount;
    if (!canDrag_ || movementType == MovementType::Clamped || !(atTop || atBottom)) return;

    const float y = contentRectTransform->AnchoredPosition().y;
    const float bottom = ContentAnchorBottomTarget();
    if (isDragging_) {
        // Only pulling further is refused, so that the same drag can bring the list back.
        if (atTop && y <= -kFurthestPull) dragDelta_ = std::max(dragDelta_, 0.0f);
        if (atBottom && y >= bottom + kFurthestPull) dragDelta_ = std::min(dragDelta_, 0.0f);
        return;
    }

    // With both ends in reach, pulling towards each at once would never let either be seen.
    const float rest = std::clamp(y, atTop ? 0 : bottom, atBottom ? bottom : 0);
    // Ends any glide left from the drag, which OnLateUpdate would otherwise add to the pull.
    dragDelta_ = 0;
    // Covers a share of the distance each frame: at y = -20, with 0.02 s and an elasticity of 5,
    // it moves 20 * 0.1 = 2. Clamp01 keeps a long frame from overshooting.
    if (std::abs(rest - y) > kStandstill) OnMove((rest - y) * engine::Clamp01(deltaTime * elasticity));
}

void LoopVerticalScrollView::OnLateUpdate(float deltaTime) {
    if (dragDelta_ == 0) return;
    // Both rects are taken before the move, so the recycling below judges by where the content
    // stood until now.
    const engine::Rect view = CalViewBounds();
    const engine::Rect content = CalContentBounds();
    OnMove(dragDelta_);

    // Read before the slowing, which may set the delta to 0 and lose the direction.
    const bool towardsEnd = dragDelta_ > 0;
    // With a deceleration of 6.5 and a frame of 0.02 s, 13% is lost, so 10 becomes 8.7.
    dragDelta_ -= dragDelta_ * engine::Clamp01(deceleration * deltaTime);
    if (std::abs(dragDelta_) < kStandstill) dragDelta_ = 0;
    if (towardsEnd) {
        RecycleTowardsEnd(view, content);
    } else {
        RecycleTowardsStart(view, content);
    }
}

void LoopVerticalScrollView::RecycleTowardsEnd(const engine::Rect& view, const engine::Rect& content) {
    // Once more than a whole row lies above the viewport, the top one is dropped. The rest close
    // up by one row, and moving the content down as much cancels that.
    if (cellEndIndex_ < itemCount && content.max.y - view.max.y > cellSizeWithSpacing_) {
        RemoveStartChild();
        OnMove(-cellSizeWithSpacing_);
        AddEndChild();
    }
    // Tests the index again, because the swap above may have used the last item. This fills a gap
    // below the content.
    if (cellEndIndex_ < itemCount && view.min.y < content.min.y) AddEndChild();
}

void LoopVerticalScrollView::RecycleTowardsStart(const engine::Rect& view, const engine::Rect& content) {
    if (cellStartIndex_ <= 0) return;
    // Dropping the bottom row shifts nothing above it, so no move is needed here.
    if (view.min.y - content.min.y > cellSizeWithSpacing_) RemoveEndChild();
    if (view.max.y > content.max.y) {
        AddStartChild();
        // The new top row pushes the others down by one row, and this lifts them back.
        OnMove(cellSizeWithSpacing_);
    }
}

void LoopVerticalScrollView::OnMove(float deltaY) {
    contentRectTransform->SetAnchoredPosition(contentRectTransform->AnchoredPosition() + engine::Vec2{0, deltaY});
}

void LoopVerticalScrollView::RefreshCellSize() {
    // The distance from one row to the next, and so the shift for each row recycled at the top: a
    // height of 100 and a spacing of 20 give 120.
    cellSizeWithSpacing_ = templateRectTransform->Size().y + layout_->Spacing().y;
}

engine::Rect LoopVerticalScrollView::CalViewBounds() const { return viewRectTransform->LocalRect(); }

engine::Rect LoopVerticalScrollView::CalContentBounds() const {
    return contentRectTransform->RectIn(viewRectTransform->Object());
}

float LoopVerticalScrollView::ContentAnchorBottomTarget() const {
    // Rows added or removed since the last layout make the content's size out of date, so it is
    // rebuilt before being measured.
    if (layout_->IsStale()) layout_->Rebuild();
    // Content of 600 in a viewport of 500 rests at 100; content that fits rests at 0.
    return std::max(contentRectTransform->Size().y - viewRectTransform->Size().y, 0.0f);
}

void LoopVerticalScrollView::AddEndChild() {
    SceneObject& row = CreateCellFromPool();
    row.SetAsLastSibling();
    InvokeRenderCall(cellEndIndex_++, row);
}

void LoopVerticalScrollView::AddStartChild() {
    SceneObject& row = CreateCellFromPool();
    row.SetAsFirstSibling();
    // Decrements first, as cellStartIndex_ is itself a live row: from 3, the new object gets row
    // 2.
    InvokeRenderCall(--cellStartIndex_, row);
}

void LoopVerticalScrollView::RemoveStartChild() {
    ReturnCellToPool(0);
    ++cellStartIndex_;
}

void LoopVerticalScrollView::RemoveEndChild() {
    ReturnCellToPool(Content().ChildCount() - 1);
    --cellEndIndex_;
}

SceneObject& LoopVerticalScrollView::CreateCellFromPool() { return gameObjectPool_.Fetch(Content())->Object(); }

void LoopVerticalScrollView::ReturnCellToPool(int childIndex) { gameObjectPool_.Recycle(Content().Child(childIndex)); }

void LoopVerticalScrollView::InvokeRenderCall(int index, SceneObject& row) const {
    if (renderCell_) renderCell_(index, row);
}

SceneObject& LoopVerticalScrollView::Content() const { return contentRectTransform->Object(); }

void ScrollViewHelper::SetVisible(LoopVerticalScrollView& list, bool visible, int count) {
    list.Object().SetActive(visible);
    list.itemCount = count;
    // Must come after itemCount is set, since it decides from it how many rows to add and whether
    // the list can be dragged.
    list.RefillCells();
}

}  // namespace game
