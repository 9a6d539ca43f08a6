// The 2D physics world, seen from above and so without gravity. Until a body or a collider is enabled there is no
// world at all.
#pragma once

#include <memory>
#include <vector>

#include "engine/geometry.h"
#include "engine/handle.h"
#include "engine/scene/layers.h"

class b2World;

namespace engine {

class Collider;
class RigidBody;

class Physics {
public:
    static constexpr float kStepSeconds = 1.0f / 60;

    Physics();
    ~Physics();

    // The nearest collider on one of `layers` along the ray, triggers included. One that holds the origin is the
    // nearest, even for a ray with no direction.
    [[nodiscard]] Handle<Collider> RayCast(Vec2 origin, Vec2 direction, float distance, LayerMask layers);

    // For the engine and the two behaviours.
    void Update(float deltaTime);
    void Add(RigidBody& body) { bodies_.push_back(&body); }
    void Add(Collider& collider) { colliders_.push_back(&collider); }
    void Remove(RigidBody& body);
    void Remove(Collider& collider);

private:
    struct Overlap {
        Handle<Collider> first;
        Handle<Collider> second;
        bool operator==(const Overlap&) const = default;
    };

    void FollowScene();
    void Follow(RigidBody& body);
    void Follow(Collider& collider);
    void DropBody(RigidBody& body);
    void Step();
    void ReportOverlaps();

    std::unique_ptr<b2World> world_;
    std::vector<RigidBody*> bodies_;
    std::vector<Collider*> colliders_;
    std::vector<Overlap> overlaps_;
    std::vector<Overlap> previousOverlaps_;
    float unsteppedSeconds_ = 0;
};

}  // namespace engine
