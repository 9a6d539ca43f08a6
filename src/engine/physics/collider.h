// A box or a circle that blocks bodies or, as a trigger, only notices them.
#pragma once

#include "engine/geometry.h"
#include "engine/scene/behaviour.h"
#include "engine/signal.h"

class b2Fixture;

namespace engine {

class RigidBody;

// Part of the rigid body on its object or above it; with none it is fixed, though code may move its object. Its
// shape and scale count as they are at the first physics step after it is enabled.
class Collider final : public Behaviour {
public:
    void Read(Fields& fields) override;

    // Empty for a fixed one.
    [[nodiscard]] Handle<RigidBody> AttachedBody() const;

    Vec2 size{1, 1};
    float radius = 0;  // Above 0 it is a circle.
    Vec2 offset;
    bool isTrigger = false;

    // Each gives the other collider, to both of a pair of which one is a trigger and one can move. They come between
    // physics steps, so a listener may destroy anything.
    Signal<Collider&> onTriggerEnter;
    Signal<Collider&> onTriggerStay;  // At every step, the first included.

private:
    friend class Physics;

    void OnEnable() override;
    void OnDisable() override;

    b2Fixture* fixture_ = nullptr;
};

}  // namespace engine
