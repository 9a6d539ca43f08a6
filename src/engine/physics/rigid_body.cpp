/*
 * Reads a body's fields and lists it with the physics while it runs.
 */
#include "engine/physics/rigid_body.h"

#include "engine/assets/fields.h"
#include "engine/engine.h"
#include "engine/physics/physics.h"

namespace engine {

void RigidBody::Read(Fields& fields) {
    fields("mass", mass);
    fields("drag", linearDrag);
    fields("simulated", simulated);
    // Negated so that NaN fails too.
    if (!(mass > 0)) fields.Fail("the mass must be above 0");
}

void RigidBody::OnEnable() { Engine::Current().GetPhysics().Add(*this); }

void RigidBody::OnDisable() {
    Engine::Current().GetPhysics().Remove(*this);
    // Enabled again, it starts at rest.
    velocity = force_ = {};
}

}  // namespace engine
