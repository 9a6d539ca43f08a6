/*
 * Places child rectangles in lines, for rows, columns and grids alike, and can size the group
 * around them. A change marks a group stale and queues it once, and LayoutQueue::Flush arranges
 * what is still stale. Rebuild instead arranges at once, going through child groups first. Arrange
 * measures all lines to get the size of the block, then places the members in a second pass.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/engine.h"

namespace engine {

void LayoutGroup::Read(Fields& fields) {
    fields("spacing", spacing_);
    fields("padding", padding_);
    fields("align", align_);
    fields("fit", fit_);
    fields("stretch", stretch_);
}

void GridLayoutGroup::Read(Fields& fields) {
    fields("columns", columns_);
    LayoutGroup::Read(fields);
}

void LayoutGroup::MarkStale() {
    if (stale_ || !IsRunning()) return;
    stale_ = true;
    Engine::Current().GetLayoutQueue().Add(*this);
}

void LayoutGroup::Rebuild() {
    for (const auto& child : Object().Children()) {
        // Children go first, because this group measures the sizes they end up with.
        if (const auto group = child->Get<LayoutGroup>()) group->Rebuild();
    }
    Arrange();
}

void LayoutGroup::Arrange() {
    stale_ = true;  // Its own resizing, here, is no reason to lay out again.
    RectTransform& rect = Object().GetOrAdd<RectTransform>();
    const Vec2 margins{padding_.left + padding_.right, padding_.top + padding_.bottom};
    GatherMembers();
    // Stretching comes before the column count, which depends on the first member's size.
    if (stretch_) Stretch(rect.Size() - margins);

    const int count = static_cast<int>(members_.size());
    const int columns = ColumnsIn(rect.Size().x - margins.x);
    Vec2 block;
    for (int first = 0; first < count; first += columns) {
        const Vec2 line = MeasureLine(first, columns);
        block = {std::max(block.x, line.x), block.y + line.y + (first > 0 ? spacing_.y : 0)};
    }
    rect.FitTo(block + margins, fit_);

    // Taken after FitTo, which may have resized the rectangle. The room left over is shared out by
    // the alignment: a fraction of 0.5 puts half of it on each side.
    const Vec2 corner = rect.LocalRect().min + Vec2{padding_.left, padding_.bottom} +
                        (rect.Size() - margins - block) * align_.fractions;
    float top = corner.y + block.y;
    for (int first = 0; first < count; first += columns) {
        const Vec2 line = MeasureLine(first, columns);
        // In a single column each member is aligned by itself. In a grid every line starts at the
        // same x, so that the columns stay straight.
        float x = corner.x + (columns == 1 ? (block.x - line.x) * align_.fractions.x : 0);
        for (int i = first; i < std::min(first + columns, count); ++i) {
            const Vec2 size = members_[i]->Size();
            const Vec2 place{x, top - line.y + (line.y - size.y) * align_.fractions.y};
            SceneObject& member = members_[i]->Object();
            // A position is that of the pivot, so the pivot's offset is added to the bottom left
            // corner.
            member.SetLocalPosition({place + size * members_[i]->Pivot(), member.LocalPosition().z});
            x += size.x + spacing_.x;
        }
        top -= line.y + spacing_.y;
    }
    stale_ = false;
}

void LayoutGroup::GatherMembers() {
    members_.clear();
    for (const auto& child : Object().Children()) {
        const Handle<RectTransform> rect = child->IsActiveSelf() ? child->Get<RectTransform>() : nullptr;
        if (rect && !rect->IsFloating()) members_.push_back(rect.Get());
    }
}

void LayoutGroup::Stretch(Vec2 room) {
    for (RectTransform* member : members_) {
        // A column stretches its members in width and a row in height; a grid does neither.
        member->FitTo(room, {.width = columns_ == 1, .height = columns_ == kUnlimited});
    }
}

int LayoutGroup::ColumnsIn(float width) const {
    if (columns_ > 0) return columns_;
    const float step = members_.empty() ? 0 : members_.front()->Size().x + spacing_.x;
    // One spacing is added because the last member needs none after it: width 320, members of 100
    // and spacing 20 give 340 / 120, so 2 columns.
    return step >= 1 ? std::max(1, static_cast<int>((width + spacing_.x) / step)) : 1;
}

Vec2 LayoutGroup::MeasureLine(int first, int count) const {
    // Starting one spacing below zero cancels the one added before the first member.
    Vec2 line{-spacing_.x, 0};
    for (int i = first; i < std::min(first + count, static_cast<int>(members_.size())); ++i) {
        const Vec2 size = members_[i]->Size();
        line = {line.x + spacing_.x + size.x, std::max(line.y, size.y)};
    }
    return line;
}

void LayoutQueue::Flush() {
    // Laying out one group can make others stale. Two that size each other without end must not hang the game.
    const std::size_t limit = waiting_.size() * 16;
    std::size_t done = 0;
    for (; done < std::min(waiting_.size(), limit); ++done) {
        LayoutGroup* group = waiting_[done].Get();
        // A group may have been arranged by Rebuild while it waited, and is then skipped.
        if (group && group->stale_) group->Arrange();
    }
    // Groups added beyond the limit stay queued for the next flush.
    waiting_.erase(waiting_.begin(), waiting_.begin() + static_cast<std::ptrdiff_t>(done));
}

}  // namespace engine
