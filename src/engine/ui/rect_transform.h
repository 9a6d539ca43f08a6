// The rectangle of an interface object, in layout pixels, anchored to its parent's.
#pragma once

#include "engine/geometry.h"
#include "engine/scene/behaviour.h"

namespace engine {

class DataNode;

// A point of a rectangle in fractions from its bottom left. Content gives [x, y] or a name such as top-left.
struct Alignment {
    Vec2 fractions{0.5f, 0.5f};
};
void Decode(const DataNode& node, Alignment& value);

// The sides of a rectangle that follow its content. Content says none, width, height or both.
struct FitSides {
    bool width = false;
    bool height = false;
};
void Decode(const DataNode& node, FitSides& value);

// For a behaviour that follows the size of its own object's rectangle.
class ResizeListener {
public:
    virtual void OnResized() = 0;

protected:
    ~ResizeListener() = default;
};

// The object's position is the rectangle's pivot, so moving and tweening the object moves the rectangle. Changes
// reach the rectangles below at once, active or not. A parent with no rectangle counts as a point.
class RectTransform : public Behaviour {
public:
    void Read(Fields& fields) override;

    [[nodiscard]] Vec2 Size() const { return size_; }
    [[nodiscard]] Vec2 Pivot() const { return pivot_; }
    [[nodiscard]] Rect LocalRect() const { return Rect::AroundPivot(size_, pivot_); }
    [[nodiscard]] Rect WorldRect() const;
    // The upright box around it in another object's local space.
    [[nodiscard]] Rect RectIn(const SceneObject& space) const;

    // About the pivot.
    void SetSize(Vec2 size);
    // Sets only the given sides.
    void FitTo(Vec2 size, FitSides sides);
    // Anchors it to the whole of its parent's rectangle, with no insets.
    void Stretch();
    // Whether it was ever given a size or anchors to stretch between.
    [[nodiscard]] bool HasSize() const { return hasSize_; }

    // The pivot's offset from the anchor.
    [[nodiscard]] Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);

    // A layout group leaves it where it is.
    [[nodiscard]] bool IsFloating() const { return floating_; }

protected:
    void OnCreate() override { FollowParent(); }
    void OnParentChanged() override { FollowParent(); }

private:
    void ReadInset(Fields& fields, bool hasAnchors);
    [[nodiscard]] Rect ParentRect() const;
    void FollowParent() { Follow(ParentRect()); }
    void Follow(const Rect& parent);
    void Resize(Vec2 size);

    Rect anchors_{{0.5f, 0.5f}, {0.5f, 0.5f}};  // In fractions of the parent's rectangle.
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 extraSize_;    // What the size adds to the distance between the anchors.
    Vec2 anchorPoint_;  // Where the anchor was last seen, in the parent's space.
    Vec2 size_;
    bool hasSize_ = false;
    bool floating_ = false;
};

}  // namespace engine
