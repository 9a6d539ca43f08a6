/*
 * Keeps a rectangle's size and anchor in step with its parent's. A side's length is the parent's
 * length times the distance between the anchors, plus extraSize_. Follow works that out from the
 * parent and Resize stores it, calls Follow on the rectangles below, tells the listeners on the
 * object and marks the parent's layout group stale. SetSize goes the other way and derives
 * extraSize_ from the size wanted. The position is not stored here: it is read from the object as
 * an offset from anchorPoint_.
 */
#include "engine/ui/rect_transform.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/ui/layout_group.h"

namespace engine {
namespace {

// Four numbers are the min corner and then the max corner. A name that does not begin with fill is
// read as a single point.
Rect DecodeAnchors(const DataNode& node) {
    if (node.IsList() && node.Items().size() == 4) {
        const auto at = [&](int index) { return float(node.Items()[index].Number()); };
        return {{at(0), at(1)}, {at(2), at(3)}};
    }
    if (node.IsScalar() && node.Text().starts_with("fill")) {
        return DecodeChoice<Rect>(node, {{"fill", {{0, 0}, {1, 1}}},
                                         {"fill-x", {{0, 0.5f}, {1, 0.5f}}},
                                         {"fill-y", {{0.5f, 0}, {0.5f, 1}}},
                                         {"fill-top", {{0, 1}, {1, 1}}},
                                         {"fill-bottom", {{0, 0}, {1, 0}}},
                                         {"fill-left", {{0, 0}, {0, 1}}},
                                         {"fill-right", {{1, 0}, {1, 1}}}});
    }
    Alignment point;
    Decode(node, point);
    // With both corners on one point the anchors span nothing, so the parent's size adds nothing
    // and extraSize_ is the whole size.
    return {point.fractions, point.fractions};
}

}  // namespace

void Decode(const DataNode& node, Alignment& value) {
    if (node.IsList()) return Decode(node, value.fractions);
    value.fractions = DecodeChoice<Vec2>(node, {{"center", {0.5f, 0.5f}},
                                                {"left", {0, 0.5f}},
                                                {"right", {1, 0.5f}},
                                                {"top", {0.5f, 1}},
                                                {"bottom", {0.5f, 0}},
                                                {"top-left", {0, 1}},
                                                {"top-right", {1, 1}},
                                                {"bottom-left", {0, 0}},
                                                {"bottom-right", {1, 0}}});
}

void Decode(const DataNode& node, FitSides& value) {
    value = DecodeChoice<FitSides>(
        node, {{"none", {false, false}}, {"width", {true, false}}, {"height", {false, true}}, {"both", {true, true}}});
}

void RectTransform::Read(Fields& fields) {
    hasSize_ = fields("size", extraSize_);
    const DataNode* anchors = fields.Take("anchor");
    if (anchors) anchors_ = DecodeAnchors(*anchors);
    if (Alignment pivot; fields("pivot", pivot)) pivot_ = pivot.fractions;
    // Needs the anchors and pivot read above, and replaces the size on the sides that stretch.
    ReadInset(fields, anchors != nullptr);
    fields("floating", floating_);
    hasSize_ |= anchors_.min != anchors_.max;
    // Follow keeps the anchored position while the anchor point moves, so the shift that ReadInset
    // made still holds afterwards.
    FollowParent();
}

// An inset with no anchor stretches over the whole parent. A side whose anchors coincide ignores
// its insets. With left 10, right 30 and the pivot at 0.5, extraSize_.x is -40 and the shift is
// -10: in a parent 200 wide the rectangle is 160 wide and runs from 10 to 170.
void RectTransform::ReadInset(Fields& fields, bool hasAnchors) {
    Edges inset;
    if (!fields("inset", inset)) return;
    if (!hasAnchors) anchors_ = {{0, 0}, {1, 1}};
    Vec2 shift;
    if (anchors_.Width() > 0) {
        extraSize_.x = -inset.left - inset.right;
        shift.x = Lerp(inset.left, -inset.right, pivot_.x);
    }
    if (anchors_.Height() > 0) {
        extraSize_.y = -inset.bottom - inset.top;
        shift.y = Lerp(inset.bottom, -inset.top, pivot_.y);
    }
    SetAnchoredPosition(AnchoredPosition() + shift);
}

Rect RectTransform::WorldRect() const { return Object().LocalToWorld().Bounds(LocalRect()); }

Rect RectTransform::RectIn(const SceneObject& space) const {
    // Going up through local values keeps working while an ancestor of both is scaled to nothing.
    Affine toSpace;
    for (const SceneObject* object = &Object(); object != &space; object = object->Parent().Get()) {
        // The climb passed the root without meeting the other object, so toSpace now leads to the
        // world and the inverse leads down from there.
        if (!object) return (space.LocalToWorld().Inverse() * toSpace).Bounds(LocalRect());
        toSpace = object->LocalToParent() * toSpace;
    }
    return toSpace.Bounds(LocalRect());
}

void RectTransform::SetSize(Vec2 size) {
    hasSize_ = true;
    // Chosen so that Follow arrives at the same size. In a parent 200 wide with anchors 0 to 1, a
    // width of 150 stores -50; if the parent grows to 300, the width becomes 250.
    extraSize_ = size - ParentRect().Size() * anchors_.Size();
    Resize(size);
}

void RectTransform::FitTo(Vec2 size, FitSides sides) {
    if (!sides.width && !sides.height) return;
    // SetSize derives both sides of extraSize_ from size_, which is cut off at 0. With -40 in a
    // parent 30 wide the width is 0 and would be stored as -30, so the side that is not fitted
    // gets its own value back.
    const Vec2 kept = extraSize_;
    SetSize({sides.width ? size.x : size_.x, sides.height ? size.y : size_.y});
    if (!sides.width) extraSize_.x = kept.x;
    if (!sides.height) extraSize_.y = kept.y;
}

void RectTransform::Stretch() {
    anchors_ = {{0, 0}, {1, 1}};
    extraSize_ = {};
    hasSize_ = true;
    FollowParent();
    SetAnchoredPosition({});
}

Vec2 RectTransform::AnchoredPosition() const { return Object().LocalPosition().XY() - anchorPoint_; }

void RectTransform::SetAnchoredPosition(Vec2 position) {
    Object().SetLocalPosition({anchorPoint_ + position, Object().LocalPosition().z});
}

Rect RectTransform::ParentRect() const {
    const Handle<SceneObject> parent = Object().Parent();
    const Handle<RectTransform> rect = parent ? parent->Get<RectTransform>() : nullptr;
    return rect ? rect->LocalRect() : Rect{};
}

void RectTransform::Follow(const Rect& parent) {
    const Vec2 anchorPoint = parent.At(anchors_.At(pivot_));
    if (anchorPoint != anchorPoint_) {
        // Must be read before anchorPoint_ changes, because the offset is measured from it.
        const Vec2 position = AnchoredPosition();
        anchorPoint_ = anchorPoint;
        SetAnchoredPosition(position);
    }
    Resize(parent.Size() * anchors_.Size() + extraSize_);
}

void RectTransform::Resize(Vec2 size) {
    size = {std::max(size.x, 0.0f), std::max(size.y, 0.0f)};
    // NaN passes through std::max, and it would also defeat the equality test below. One bad side
    // zeroes both.
    if (!IsFinite(size)) size = {};
    // Also ends the recursion when a listener sets the size again, as a fitted Text does.
    if (size == size_) return;
    // Stored before the loops, since LocalRect and the listeners read it. Children follow first,
    // so listeners find them already resized.
    size_ = size;

    for (const auto& child : Object().Children()) {
        if (const auto rect = child->Get<RectTransform>()) rect->Follow(LocalRect());
    }
    for (const auto& behaviour : Object().Behaviours()) {
        if (auto* listener = dynamic_cast<ResizeListener*>(behaviour.get())) listener->OnResized();
    }
    if (const Handle<SceneObject> parent = Object().Parent()) {
        if (const auto group = parent->Get<LayoutGroup>()) group->MarkStale();
    }
}

}  // namespace engine
