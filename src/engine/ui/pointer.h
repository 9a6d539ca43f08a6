// What behaviours implement to be told of touches. Each event goes to the nearest running handler of its kind at or
// above the topmost graphic that takes hits under the finger.
#pragma once

#include "engine/geometry.h"
#include "engine/handle.h"

namespace engine {

class Camera;
class Graphic;
class SceneObject;

struct PointerEvent {
    int finger = 0;
    Vec2 position;  // On the screen, in layout pixels.
    Vec2 delta;     // Since the last event; for a scroll, y is the wheel's notches.
    Handle<Camera> camera;
};

class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    // The press is over: the finger lifted, wherever it is, or began a drag.
    virtual void OnPointerUp(const PointerEvent&) {}
    // The held finger left the control, or came back to it.
    virtual void OnPointerExit(const PointerEvent&) {}
    virtual void OnPointerEnter(const PointerEvent&) {}
    // After OnPointerUp, when the finger lifted on the control it went down on.
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~PressHandler() = default;
};

// One finger at a time drags a handler.
class DragHandler {
public:
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    virtual void OnScroll(const PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

// Makes the object's rectangle take hits, through its graphic or else an empty image, and returns that graphic.
Graphic& MakeTouchable(SceneObject& object);

}  // namespace engine
