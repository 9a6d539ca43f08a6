/*
 * Turns finger, scroll and character input into calls on the behaviours of the interface. A hit
 * test lists the touchable graphics under a point, and the nearest handler at or above the topmost
 * one receives the event. Each finger has a slot in touches_ that remembers from down to up what
 * it pressed, what it could drag and whether it is dragging. A touch ends either as a drag or as a
 * press that may click, never both. The selected object, set by each press, is where typed
 * characters go.
 */
#include "engine/ui/event_system.h"

#include <algorithm>

#include "engine/draw/camera.h"
#include "engine/draw/scene_drawer.h"
#include "engine/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text_field.h"

namespace engine {
namespace {

// A held control reaches this much further, so that its squash cannot pull it out from under the finger.
constexpr float kHoldMargin = 32;

// Checks the object itself and everything above it. A disabled group counts as if it were not
// there.
bool AllGroups(const SceneObject& object, bool CanvasGroup::* flag) {
    for (const SceneObject* at = &object; at; at = at->Parent().Get()) {
        const Handle<CanvasGroup> group = at->Get<CanvasGroup>();
        if (group && group->IsEnabled() && !((*group).*flag)) return false;
    }
    return true;
}

bool IsSeenThrough(const SceneObject& object, const Camera& camera) {
    const Handle<Canvas> canvas = object.GetInParent<Canvas>();
    return !canvas || !canvas->eventCamera || canvas->eventCamera.Get() == &camera;
}

// The point is taken into the graphic's own space, so a rotated rectangle is tested by its true
// outline and the margins scale with the graphic.
bool Covers(Graphic& graphic, Vec2 worldPoint, float margin) {
    const Affine& toWorld = graphic.Object().LocalToWorld();
    const Rect area = graphic.GetRect().LocalRect().Grown(graphic.hitMargin + margin);
    // The inverse of a graphic scaled to nothing maps every point onto it.
    return !toWorld.Bounds(area).IsEmpty() && area.Contains(toWorld.Inverse().Point(worldPoint));
}

// Only the topmost hit is followed upwards, so a graphic with no handler above it shields the
// controls it covers.
template <class Handler>
Handle<Behaviour> HandlerAbove(const std::vector<EventSystem::Hit>& hits) {
    if (hits.empty()) return nullptr;
    for (const SceneObject* at = &hits.front().graphic->Object(); at; at = at->Parent().Get()) {
        for (const auto& behaviour : at->Behaviours()) {
            if (behaviour->IsRunning() && dynamic_cast<Handler*>(behaviour.get())) return behaviour.get();
        }
    }
    return nullptr;
}

template <class Handler>
void Send(Handle<Behaviour> target, void (Handler::*step)(const PointerEvent&), const PointerEvent& event) {
    // Checked at each send, because the target may have stopped running since the finger went
    // down.
    if (!target || !target->IsRunning()) return;
    Guarded([&] { (dynamic_cast<Handler&>(*target).*step)(event); });
}

}  // namespace

Graphic& MakeTouchable(SceneObject& object) {
    const Handle<Graphic> existing = object.Get<Graphic>();
    // The added image has no sprite, so it takes touches without drawing anything.
    Graphic& graphic = existing ? *existing : object.Add<Image>();
    graphic.takesHits = true;
    return graphic;
}

bool GroupsAllowInteraction(const SceneObject& object) { return AllGroups(object, &CanvasGroup::interactable); }

std::vector<EventSystem::Hit> EventSystem::HitsAt(Vec2 screenPoint, const Graphic* held) const {
    std::vector<Hit> hits;
    if (!Rect{{}, Engine::Current().ScreenSize()}.Contains(screenPoint)) return hits;
    Engine::Current().GetDrawer().ForEachInView([&](Renderer& renderer, const Rect& clip, Camera& camera) {
        auto* graphic = dynamic_cast<Graphic*>(&renderer);
        if (!graphic || !graphic->takesHits) return;
        const Vec2 point = camera.ScreenToWorld(screenPoint).XY();
        // The clip comes first: a part of a graphic that a mask hides cannot be touched.
        if (!clip.Contains(point) || !Covers(*graphic, point, graphic == held ? kHoldMargin : 0)) return;
        if (AllGroups(graphic->Object(), &CanvasGroup::blocksHits) && IsSeenThrough(graphic->Object(), camera)) {
            hits.push_back({graphic, camera});
        }
    });
    // The drawer visits renderers in drawing order, back to front, while callers expect the
    // topmost first.
    std::ranges::reverse(hits);
    return hits;
}

Handle<SceneObject> EventSystem::ControlAt(Vec2 screenPoint) const {
    const Handle<Behaviour> control = HandlerAbove<PressHandler>(HitsAt(screenPoint));
    return control ? &control->Object() : nullptr;
}

void EventSystem::AddScreenCanvas(Canvas& canvas) {
    const Handle<Canvas> added = canvas;
    // A canvas comes here on every refit, so one that is already listed is not added twice.
    if (std::ranges::find(screenCanvases_, added) == screenCanvases_.end()) screenCanvases_.push_back(added);
}

void EventSystem::FitScreenCanvases() {
    // Handles that have become null must go before the loop below dereferences the rest.
    std::erase(screenCanvases_, nullptr);
    for (const Handle<Canvas>& canvas : screenCanvases_) canvas->CoverScreen();
}

void EventSystem::OnFingerDown(const Finger& finger) {
    const std::vector<Hit> hits = HitsAt(finger.screenPosition);
    Touch& touch = touches_[finger.index];
    touch = {.event = {.finger = finger.index, .position = finger.screenPosition},
             .downPosition = finger.screenPosition,
             .pressed = HandlerAbove<PressHandler>(hits),
             .dragged = HandlerAbove<DragHandler>(hits),
             .isOverPressed = true};
    // Set before the early return, so that a press on empty space clears the selection.
    selected_ = touch.pressed ? &touch.pressed->Object() : nullptr;
    if (hits.empty()) return;

    touch.graphic = hits.front().graphic;
    touch.event.camera = hits.front().camera;
    touch.isInWorld = touch.event.camera == Camera::Main();
    Send(touch.pressed, &PressHandler::OnPointerDown, touch.event);
}

void EventSystem::OnFingerMove(const Finger& finger) {
    Touch& touch = touches_[finger.index];
    // The delta needs the previous position, so it is taken before that is overwritten.
    touch.event.delta = finger.screenPosition - touch.event.position;
    touch.event.position = finger.screenPosition;

    // The world pans under the finger, so a control in it would otherwise be clicked at the end of every pan.
    const bool canDrag = touch.dragged || touch.isInWorld;
    if (canDrag && !touch.isDragging && Length(finger.screenPosition - touch.downPosition) > kDragThreshold) {
        BeginDrag(touch);
    }

    if (touch.isDragging) {
        Send(touch.dragged, &DragHandler::OnDrag, touch.event);
    } else if (touch.pressed && IsOverPressed(touch) != touch.isOverPressed) {
        // Enter and exit are sent only when the finger crosses the edge, not on every move.
        touch.isOverPressed = !touch.isOverPressed;
        Send(touch.pressed, touch.isOverPressed ? &PressHandler::OnPointerEnter : &PressHandler::OnPointerExit,
             touch.event);
    }
}

void EventSystem::BeginDrag(Touch& touch) {
    // When two fingers drag the same handler, only the first drives it. This touch is not yet
    // marked as dragging, so it cannot match itself.
    const auto holdsTheSame = [&](const Touch& other) { return other.isDragging && other.dragged == touch.dragged; };
    if (std::ranges::any_of(touches_, holdsTheSame)) touch.dragged = nullptr;
    touch.isDragging = true;
    // Emptying `pressed` releases the control and leaves nothing for the finger to click when it
    // lifts.
    Send(std::exchange(touch.pressed, nullptr), &PressHandler::OnPointerUp, touch.event);
    Send(touch.dragged, &DragHandler::OnBeginDrag, touch.event);
}

void EventSystem::OnFingerUp(const Finger& finger, bool cancelled) {
    // The slot is emptied before any handler runs, and the rest works on the copy.
    const Touch touch = std::exchange(touches_[finger.index], {});
    if (touch.isDragging) return Send(touch.dragged, &DragHandler::OnEndDrag, touch.event);

    // Decided before OnPointerUp is sent, since its handler may move or hide what lies under the
    // finger.
    const bool clicks = touch.pressed && !cancelled && IsOverPressed(touch);
    Send(touch.pressed, &PressHandler::OnPointerUp, touch.event);
    if (clicks) Send(touch.pressed, &PressHandler::OnPointerClick, touch.event);
}

bool EventSystem::IsOverPressed(const Touch& touch) const {
    // Handlers are compared rather than graphics, so sliding from a button's label to its
    // background still counts as being over it. The graphic first touched gets the hold margin.
    return HandlerAbove<PressHandler>(HitsAt(touch.event.position, touch.graphic.Get())) == touch.pressed;
}

void EventSystem::OnScroll(Vec2 screenPosition, float notches) {
    const std::vector<Hit> hits = HitsAt(screenPosition);
    if (hits.empty()) return;
    // The notches travel in delta.y, and no finger or drag state is involved.
    const PointerEvent event{.position = screenPosition, .delta = {0, notches}, .camera = hits.front().camera};
    Send(HandlerAbove<DragHandler>(hits), &DragHandler::OnScroll, event);
}

void EventSystem::OnCharacter(char32_t character) {
    const Handle<TextField> field = selected_ ? selected_->Get<TextField>() : nullptr;
    if (field && field->IsRunning()) field->Type(character);
}

}  // namespace engine
