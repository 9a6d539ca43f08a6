/*
 * Forwards the engine's finger signals as events of the component's scene. Awake adds the
 * listeners and stores their ids, and Destroy removes them by those ids, so a new listener needs a
 * line in both.
 */
#include "client/input_view.h"

#include <cmath>

#include "core/events/entity_event_system.h"
#include "engine/engine.h"
#include "engine/input/input.h"

namespace game {

void InputViewComponent::Awake() {
    // Captures a Ref instead of `this`, so that a signal finding the component gone publishes
    // nothing.
    const auto publish = [self = Ref<InputViewComponent>(*this)](auto event) {
        if (self) EntityEventSystem::Publish(self->DomainScene(), event);
    };
    engine::Input& input = engine::Engine::Current().GetInput();
    downListener = input.fingerDown.Add([publish](const engine::Finger&) { publish(TouchFingerDownEvent{}); });
    moveListener = input.fingerMove.Add([publish](const engine::Finger&) { publish(TouchFingerMoveEvent{}); });
    upListener = input.fingerUp.Add([publish](const engine::Finger& finger) {
        const Vec2 position = finger.screenPosition;
        // An infinite coordinate drops the event, so receivers cannot count on an up for every
        // down.
        if (!std::isinf(position.x) && !std::isinf(position.y)) publish(TouchFingerUpEvent{position});
    });
}

void InputViewComponent::Destroy() {
    engine::Input& input = engine::Engine::Current().GetInput();
    input.fingerDown.Remove(downListener);
    input.fingerMove.Remove(moveListener);
    input.fingerUp.Remove(upListener);
}

}  // namespace game
