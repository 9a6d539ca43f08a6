/*
 * Reads a collider's fields from its template and, while it runs, keeps it listed with the
 * physics, which makes its fixture at the next step or ray cast.
 */
#include "engine/physics/collider.h"

#include "engine/assets/fields.h"
#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"

namespace engine {

void Collider::Read(Fields& fields) {
    fields("size", size);
    fields("radius", radius);
    fields("offset", offset);
    fields("trigger", isTrigger);
}

Handle<RigidBody> Collider::AttachedBody() const { return Object().GetInParent<RigidBody>(); }

void Collider::OnEnable() { Engine::Current().GetPhysics().Add(*this); }

void Collider::OnDisable() { Engine::Current().GetPhysics().Remove(*this); }

}  // namespace engine
