// A control that squashes under the finger and reports clicks.
#pragma once

#include "engine/draw/renderer.h"
#include "engine/signal.h"
#include "engine/ui/pointer.h"

namespace engine {

// Its object's rectangle is what takes the touch, whether or not it shows anything.
class Button : public DrawScope, public PressHandler {
public:
    void Read(Fields& fields) override;
    void Apply(DrawState& state) const override;

    // The image or text on its own object.
    [[nodiscard]] Graphic& TargetGraphic() const { return MakeTouchable(Object()); }
    // Running, interactable, and not locked by a group above it.
    [[nodiscard]] bool AcceptsInput() const;
    // Does what a tap does: nothing unless it accepts input.
    void Click();

    void OnPointerDown(const PointerEvent&) override { Hold(AcceptsInput()); }
    void OnPointerEnter(const PointerEvent&) override { Hold(AcceptsInput()); }
    void OnPointerUp(const PointerEvent&) override { Hold(false); }
    void OnPointerExit(const PointerEvent&) override { Hold(false); }
    void OnPointerClick(const PointerEvent&) override { Click(); }

    Signal<> onClick;
    bool interactable = true;  // When false it is drawn dimmed.

protected:
    void OnCreate() override;
    void OnDisable() override;
    // Runs before the listeners of onClick.
    virtual void OnClicked() {}

    float squash_ = 0.08f;  // The part of its size that it loses while held.

private:
    void OnLateUpdate(float deltaTime) override;
    void Hold(bool held);

    Color disabledTint_{0.75f, 0.75f, 0.75f, 1};
    float depth_ = 0;  // 0 at rest and 1 held; it springs below 0 on the way back.
    float speed_ = 0;
    bool held_ = false;
};

}  // namespace engine
