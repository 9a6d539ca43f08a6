// Lets a finger or the wheel move content that is larger than its viewport, with inertia and springy ends.
#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/pointer.h"

namespace engine {

class RectTransform;

// The viewport is the content's parent, which clips it with a RectMask.
class ScrollView : public Behaviour, public DragHandler {
public:
    void Read(Fields& fields) override;

    [[nodiscard]] Handle<RectTransform> Content() const { return content_; }
    // How far the content has been scrolled from its top, or from its left in a horizontal view, and how far it can.
    [[nodiscard]] float Offset() const;
    [[nodiscard]] float MaxOffset() const;
    void ScrollTo(float offset);

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    void OnLateUpdate(float deltaTime) override;
    void Glide(float deltaTime);
    void MoveBy(float distance);
    [[nodiscard]] float Overshoot() const;

    Handle<RectTransform> content_;
    Handle<RectTransform> viewport_;
    bool horizontal_ = false;
    bool dragging_ = false;
    float draggedThisFrame_ = 0;
    float speed_ = 0;
};

}  // namespace engine
