// Behaviours that place their object's active children in a row, a column or a grid.
#pragma once

#include <vector>

#include "engine/ui/rect_transform.h"

namespace engine {

// Lays out again at the end of a frame in which a child or its own size changed, and at no other time.
class LayoutGroup : public Behaviour, public ResizeListener {
public:
    void Read(Fields& fields) override;

    // Lays out the groups below and then this one, without waiting for the end of the frame.
    void Rebuild();
    void MarkStale();
    [[nodiscard]] bool IsStale() const { return stale_; }

    // Between columns (x) and between rows (y).
    [[nodiscard]] Vec2 Spacing() const { return spacing_; }

protected:
    LayoutGroup(int columns, Alignment align) : columns_(columns), align_(align) {}

    void OnEnable() override { MarkStale(); }
    void OnChildrenChanged() override { MarkStale(); }
    void OnResized() override { MarkStale(); }

    static constexpr int kUnlimited = 1 << 20;
    int columns_;  // When 0, as many as the width holds.

private:
    friend class LayoutQueue;

    void Arrange();
    void GatherMembers();
    void Stretch(Vec2 room);
    [[nodiscard]] int ColumnsIn(float width) const;
    [[nodiscard]] Vec2 MeasureLine(int first, int count) const;

    Vec2 spacing_;
    Edges padding_;
    Alignment align_;
    FitSides fit_;
    bool stretch_ = false;
    bool stale_ = false;
    std::vector<RectTransform*> members_;  // Only good during Arrange.
};

class HorizontalLayoutGroup final : public LayoutGroup {
public:
    HorizontalLayoutGroup() : LayoutGroup(kUnlimited, {}) {}
};

class VerticalLayoutGroup final : public LayoutGroup {
public:
    VerticalLayoutGroup() : LayoutGroup(1, {{0.5f, 1}}) {}
};

// Rows of children, left to right and top to bottom. A short last row starts under the first column.
class GridLayoutGroup final : public LayoutGroup {
public:
    GridLayoutGroup() : LayoutGroup(0, {{0.5f, 1}}) {}
    void Read(Fields& fields) override;
};

// The groups that wait for the end of the frame.
class LayoutQueue {
public:
    void Add(LayoutGroup& group) { waiting_.emplace_back(group); }
    void Flush();

private:
    std::vector<Handle<LayoutGroup>> waiting_;
};

}  // namespace engine
