// The base of what is drawn in an interface rectangle: images and texts.
#pragma once

#include "engine/draw/renderer.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class Graphic : public Renderer {
public:
    void Read(Fields& fields) override;
    [[nodiscard]] Rect LocalBounds() const override { return rect_ ? rect_->LocalRect() : Rect{}; }

    // Its object's rectangle, which is added if there is none.
    [[nodiscard]] RectTransform& GetRect();

    // Whether its rectangle stops touches, visible or not. A control turns this on for its own object's graphic.
    bool takesHits = false;
    float hitMargin = 0;  // How far outside the rectangle a touch still counts.

protected:
    void OnCreate() override { rect_ = GetRect(); }

private:
    Handle<RectTransform> rect_;
};

}  // namespace engine
