/*
 * Hooks both behaviours to the trigger events of the collider on their own object as they are
 * created, so that object needs one. The conveyor acts on every stay event, the other behaviour
 * only on entry.
 */
#include "client/trigger_behaviours.h"

#include "client/direction.h"
#include "engine/assets/fields.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace game {

using engine::Collider;

void Conveyor2D::Read(engine::Fields& fields) {
    fields("speed", speed);
    fields("direction", direction);
}

void Conveyor2D::OnCreate() {
    // The listener tests a handle, so an event that comes after the behaviour is gone does
    // nothing.
    Object().Get<Collider>()->onTriggerStay.Add([self = Handle<Conveyor2D>(*this)](Collider& other) {
        if (self) self->Push(other);
    });
}

void Conveyor2D::Push(const Collider& other) const {
    // Colliders without an attached body are skipped, as there is nothing to push.
    if (const auto body = other.AttachedBody()) body->AddForce(DirectionOf(direction).XY() * speed);
}

void TriggerEnter2DBehaviour::Read(engine::Fields& fields) { fields("layer", TargetLayerName); }

void TriggerEnter2DBehaviour::OnCreate() {
    Object().Get<Collider>()->onTriggerEnter.Add([self = Handle<TriggerEnter2DBehaviour>(*this)](Collider& other) {
        if (self) self->Report(other);
    });
}

void TriggerEnter2DBehaviour::Report(Collider& other) const {
    // The layer is looked up by name at each entry, so the name can be changed during play.
    if (!TriggerEnterAction || other.Object().Layer() != engine::LayerNamed(TargetLayerName)) return;
    const auto action = TriggerEnterAction;  // it may replace itself
    action(other);
}

}  // namespace game
