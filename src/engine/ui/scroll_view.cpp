/*
 * Scrolls content inside its viewport by moving the content's anchored position. The offset is
 * measured from the two rectangles when needed, so resized or moved content needs no extra
 * bookkeeping. While a finger drags, OnDrag moves the content and OnLateUpdate turns the distance
 * into a speed; otherwise Glide spends that speed, or the wheel's, and draws the content back from
 * beyond its ends.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/fields.h"
#include "engine/draw/camera.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

// Rates are per second, lengths in layout pixels.
constexpr float kFriction = 3;
// A tenth of a second at this rate leaves about 5% of the speed, which takes a whole second at
// kFriction.
constexpr float kFrictionPastEnd = 30;
constexpr float kReturnRate = 12;
constexpr float kSpeedTrackingRate = 20;
constexpr float kFurthestPull = 240;
constexpr float kSpeedOfNotch = 500;
constexpr float kStoppedSpeed = 8;
constexpr float kCloseEnough = 0.25f;

// The part of something that has decayed at `rate` after `seconds`.
float Decayed(float rate, float seconds) { return 1 - std::exp(-rate * seconds); }

}  // namespace

void ScrollView::Read(Fields& fields) {
    fields.Required("content", content_);
    fields("horizontal", horizontal_);
    viewport_ = content_->Object().Parent() ? content_->Object().Parent()->Get<RectTransform>() : nullptr;
    if (!viewport_) fields.Fail("the content's parent needs a rectangle");
}

void ScrollView::OnCreate() { MakeTouchable(Object()); }

// A drag cut short here would otherwise leave dragging_ set and keep Glide from running.
void ScrollView::OnDisable() {
    dragging_ = false;
    speed_ = 0;
}

float ScrollView::Offset() const {
    const Rect content = content_->RectIn(viewport_->Object());
    const Rect view = viewport_->LocalRect();
    return horizontal_ ? view.min.x - content.min.x : content.max.y - view.max.y;
}

float ScrollView::MaxOffset() const {
    const Vec2 excess = content_->Size() - viewport_->Size();
    return std::max(horizontal_ ? excess.x : excess.y, 0.0f);
}

// Signed: with a MaxOffset of 300, an offset of -20 gives -20, 320 gives 20, and anything between
// the ends gives 0.
float ScrollView::Overshoot() const {
    const float offset = Offset();
    return offset - std::clamp(offset, 0.0f, MaxOffset());
}

void ScrollView::ScrollTo(float offset) {
    speed_ = 0;
    MoveBy(std::clamp(offset, 0.0f, MaxOffset()) - Offset());
}

// A positive distance raises Offset: the content goes left, or up.
void ScrollView::MoveBy(float distance) {
    content_->SetAnchoredPosition(content_->AnchoredPosition() +
                                  (horizontal_ ? Vec2{-distance, 0} : Vec2{0, distance}));
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
    dragging_ = true;
    speed_ = 0;
    draggedThisFrame_ = 0;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const Affine localToScreen = event.camera->WorldToScreenTransform() * viewport_->Object().LocalToWorld();
    const Vec2 delta = localToScreen.Inverse().Direction(event.delta);
    const float before = Offset();
    const float wanted = before + (horizontal_ ? -delta.x : delta.y);

    // Past an end, the content follows less and less of the finger's movement.
    const float free = std::clamp(wanted, std::min(before, 0.0f), std::max(before, MaxOffset()));
    // At an end with no overshoot, room is 240 and a movement of 100 pulls the content about 45.
    // The pull stays below room, so dragging cannot take the overshoot past kFurthestPull.
    const float room = std::max(kFurthestPull - std::abs(Overshoot()), 0.0f);
    const float pulled = std::copysign(room * Decayed(0.5f / kFurthestPull, std::abs(wanted - free)), wanted - free);
    MoveBy(free + pulled - before);
    draggedThisFrame_ += free + pulled - before;
}

void ScrollView::OnEndDrag(const PointerEvent&) { dragging_ = false; }

void ScrollView::OnScroll(const PointerEvent& event) { speed_ -= event.delta.y * kSpeedOfNotch; }

void ScrollView::OnLateUpdate(float deltaTime) {
    if (!content_ || deltaTime <= 0) return;
    if (!dragging_) return Glide(deltaTime);
    // A finger held still feeds in zeros, so the speed fades before release and the content is not
    // flung.
    speed_ = Lerp(speed_, std::exchange(draggedThisFrame_, 0) / deltaTime, Decayed(kSpeedTrackingRate, deltaTime));
}

void ScrollView::Glide(float deltaTime) {
    const float overshoot = Overshoot();
    if (speed_ == 0 && std::abs(overshoot) < kCloseEnough) return;

    speed_ -= speed_ * Decayed(std::abs(overshoot) < kCloseEnough ? kFriction : kFrictionPastEnd, deltaTime);
    if (std::abs(speed_) < kStoppedSpeed) speed_ = 0;
    MoveBy(speed_ * deltaTime - overshoot * Decayed(kReturnRate, deltaTime));
    // Takes up the last half pixel at once, so the next frame can return early.
    if (const float left = Overshoot(); speed_ == 0 && std::abs(left) < 2 * kCloseEnough) MoveBy(-left);
}

}  // namespace engine
