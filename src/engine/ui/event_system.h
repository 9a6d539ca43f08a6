// Routes fingers and typing to the interface's controls, and remembers which one is selected.
#pragma once

#include <array>
#include <vector>

#include "engine/input/input.h"
#include "engine/ui/pointer.h"

namespace engine {

class Behaviour;
class Canvas;

class EventSystem final : public Input::Receiver {
public:
    // A finger that has moved this many layout pixels is dragging, not tapping.
    static constexpr float kDragThreshold = 24;

    struct Hit {
        Handle<Graphic> graphic;
        Handle<Camera> camera;
    };

    // The graphics that take hits under a screen point, topmost first.
    [[nodiscard]] std::vector<Hit> HitsAt(Vec2 screenPoint) const { return HitsAt(screenPoint, nullptr); }
    // The object of the control that a finger put down there would press; empty if there is none.
    [[nodiscard]] Handle<SceneObject> ControlAt(Vec2 screenPoint) const;

    // The object of the control pressed last, until a press lands anywhere else. Controls are on the "UI" layer, in
    // the world too.
    [[nodiscard]] Handle<SceneObject> Selected() const { return selected_; }
    void Select(Handle<SceneObject> object) { selected_ = object; }

    // The canvases are kept covering the screen, by a call of FitScreenCanvases every frame.
    void AddScreenCanvas(Canvas& canvas);
    void FitScreenCanvases();

private:
    // What one finger is doing, from down to up.
    struct Touch {
        PointerEvent event;
        Vec2 downPosition;
        Handle<Graphic> graphic;
        Handle<Behaviour> pressed;
        Handle<Behaviour> dragged;
        bool isOverPressed = false;
        bool isDragging = false;
        bool isInWorld = false;
    };

    void OnFingerDown(const Finger& finger) override;
    void OnFingerMove(const Finger& finger) override;
    void OnFingerUp(const Finger& finger, bool cancelled) override;
    void OnScroll(Vec2 screenPosition, float notches) override;
    void OnCharacter(char32_t character) override;

    [[nodiscard]] std::vector<Hit> HitsAt(Vec2 screenPoint, const Graphic* held) const;
    [[nodiscard]] bool IsOverPressed(const Touch& touch) const;
    void BeginDrag(Touch& touch);

    std::array<Touch, Input::kMaxFingers> touches_;
    Handle<SceneObject> selected_;
    std::vector<Handle<Canvas>> screenCanvases_;
};

// False below a CanvasGroup that is not interactable.
[[nodiscard]] bool GroupsAllowInteraction(const SceneObject& object);

}  // namespace engine
