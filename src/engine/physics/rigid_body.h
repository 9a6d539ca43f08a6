// Lets forces and collisions move an object. It slides, and never turns.
#pragma once

#include "engine/geometry.h"
#include "engine/scene/behaviour.h"

class b2Body;

namespace engine {

// Its shape is the colliders on its object and below. Code may still place the object: the body follows.
class RigidBody final : public Behaviour {
public:
    void Read(Fields& fields) override;

    // Acts during the next physics step only.
    void AddForce(Vec2 force) { force_ += force; }

    bool simulated = true;  // When false it stands still, and its colliders touch nothing.
    float mass = 1;
    float linearDrag = 0;
    Vec2 velocity;

private:
    friend class Physics;

    void OnEnable() override;
    void OnDisable() override;

    b2Body* body_ = nullptr;
    Vec2 force_;
};

}  // namespace engine
