/*
 * Keeps a Box2D world in line with the scene, and the scene with it. Update turns frame time into
 * fixed steps: in each, FollowScene brings the world up to date, Step simulates and writes
 * positions and velocities back, and ReportOverlaps tells the trigger listeners. Box2D bodies and
 * fixtures are made by the Follow methods, not when a behaviour is added. A fixture points to its
 * collider and the collider's fixture_ points back, so whatever destroys a fixture must clear that
 * pointer too.
 */
#include "engine/physics/physics.h"

#include <algorithm>
#include <cmath>

#include <box2d/box2d.h>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

// Box2D aborts on what is not finite or has no area, so nothing of the kind is handed to it.
constexpr float kSmallestSize = 0.01f;

b2Vec2 ToBox2d(Vec2 v) { return {v.x, v.y}; }
Vec2 FromBox2d(b2Vec2 v) { return {v.x, v.y}; }

// NOLINTNEXTLINE(performance-no-int-to-ptr): Box2D keeps user data as an integer
Collider& ColliderOf(b2Fixture& fixture) { return *reinterpret_cast<Collider*>(fixture.GetUserData().pointer); }

// The body starts at the origin until Place moves it. Sleep is off because Box2D stops refreshing
// contacts between sleeping bodies, and a trigger must go on reporting a body at rest.
b2Body* CreateBody(b2World& world, b2BodyType type) {
    b2BodyDef definition;
    definition.type = type;
    definition.allowSleep = false;
    definition.fixedRotation = true;
    return world.CreateBody(&definition);
}

void Place(b2Body& body, const SceneObject& object) {
    const Vec2 position = object.Position().XY();
    const float angle = object.Rotation() * kRadiansPerDegree;
    if (!IsFinite(position) || !IsFinite(angle)) return;
    // SetTransform is called only for a real difference, since it makes Box2D update every fixture
    // of the body.
    if (position != FromBox2d(body.GetPosition()) || angle != body.GetAngle()) {
        body.SetTransform(ToBox2d(position), angle);
    }
}

// Null when the collider is nowhere.
b2Fixture* CreateFixture(b2Body& body, Collider& collider) {
    const SceneObject& object = collider.Object();
    const Vec2 centre = object.LocalToWorld().Point(collider.offset);
    // The lengths of the axes give the scale without the rotation. A size of (2, 1) at scale (3,
    // 1) gives half extents of (3, 0.5); a radius of 0.5 there becomes 1.5, by the larger scale.
    const Vec2 scale{Length(object.LocalToWorld().xAxis), Length(object.LocalToWorld().yAxis)};
    const Vec2 half = collider.size * scale / 2;
    // Multiplying by the radius tests both at once, because an infinity or NaN in either makes the
    // product not finite.
    if (!IsFinite(centre) || !IsFinite(half * collider.radius)) return nullptr;

    b2CircleShape circle;
    circle.m_p = body.GetLocalPoint(ToBox2d(centre));
    circle.m_radius = std::max(collider.radius * std::max(scale.x, scale.y), kSmallestSize);
    b2PolygonShape box;
    // The box is turned relative to its body: an object at 90 degrees on a body at 30 gets a box
    // at 60.
    box.SetAsBox(std::max(half.x, kSmallestSize), std::max(half.y, kSmallestSize), circle.m_p,
                 object.Rotation() * kRadiansPerDegree - body.GetAngle());

    b2FixtureDef definition;
    definition.shape = collider.radius > 0 ? static_cast<b2Shape*>(&circle) : &box;
    definition.isSensor = collider.isTrigger;
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&collider);
    // Box2D clones the shape, so the local ones may go out of scope here.
    return body.CreateFixture(&definition);
}

// The listeners of one side may have destroyed or switched off either collider.
void Tell(Handle<Collider> listener, Signal<Collider&> Collider::* signal, Handle<Collider> other) {
    if (listener && other && listener->IsRunning() && other->IsRunning()) ((*listener).*signal).Emit(*other);
}

}  // namespace

// Both are defined here because the header only declares b2World, and unique_ptr needs the whole
// type to delete it.
Physics::Physics() = default;
Physics::~Physics() = default;

void Physics::Remove(RigidBody& body) {
    std::erase(bodies_, &body);
    DropBody(body);
}

void Physics::Remove(Collider& collider) {
    std::erase(colliders_, &collider);
    // A pooled object that comes straight back to the same place enters afresh.
    for (Overlap& overlap : overlaps_) {
        if (overlap.first.Get() == &collider || overlap.second.Get() == &collider) overlap = {};
    }
    b2Fixture* fixture = std::exchange(collider.fixture_, nullptr);
    if (!fixture) return;
    b2Body* body = fixture->GetBody();
    // A fixed collider has a static body to itself, which goes with it; a moving body may carry
    // other colliders and stays.
    body->GetType() == b2_staticBody ? world_->DestroyBody(body) : body->DestroyFixture(fixture);
}

void Physics::DropBody(RigidBody& body) {
    if (!body.body_) return;
    // DestroyBody frees the fixtures too, so their colliders must let go of them first.
    for (b2Fixture* fixture = body.body_->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        ColliderOf(*fixture).fixture_ = nullptr;
    }
    world_->DestroyBody(std::exchange(body.body_, nullptr));
}

void Physics::FollowScene() {
    if (!world_) world_ = std::make_unique<b2World>(b2Vec2(0, 0));
    // Bodies go first, because a collider can only be attached once its owner has a Box2D body.
    for (RigidBody* body : bodies_) Follow(*body);
    for (Collider* collider : colliders_) Follow(*collider);
}

void Physics::Follow(RigidBody& body) {
    if (!body.simulated) return DropBody(body);
    if (!body.body_) body.body_ = CreateBody(*world_, b2_dynamicBody);
    Place(*body.body_, body.Object());
}

void Physics::Follow(Collider& collider) {
    if (collider.fixture_) {
        b2Body& body = *collider.fixture_->GetBody();
        if (body.GetType() == b2_staticBody) Place(body, collider.Object());
    } else if (const Handle<RigidBody> owner = collider.AttachedBody()) {
        // An owner that is not simulated has no body, so its colliders wait without a fixture and
        // are tried again at each call.
        if (owner->body_) collider.fixture_ = CreateFixture(*owner->body_, collider);
    } else {
        b2Body* fixed = CreateBody(*world_, b2_staticBody);
        Place(*fixed, collider.Object());
        collider.fixture_ = CreateFixture(*fixed, collider);
        // Without this, a collider whose place is not finite would leave another empty body behind
        // at every attempt.
        if (!collider.fixture_) world_->DestroyBody(fixed);
    }
}

// The remainder may go below zero. With frames of 0.010 s, the first steps and leaves about
// -0.007, the second reaches 0.003 and does not step, and the third reaches 0.013 and does.
void Physics::Update(float deltaTime) {
    if (bodies_.empty()) return;
    // Rounding to the nearest step gives exactly one a frame at 60 frames a second, however they jitter.
    for (unsteppedSeconds_ += deltaTime; unsteppedSeconds_ > kStepSeconds / 2; unsteppedSeconds_ -= kStepSeconds) {
        FollowScene();
        Step();
        ReportOverlaps();
    }
}

void Physics::Step() {
    constexpr int kVelocityIterations = 8, kPositionIterations = 3;
    for (RigidBody* body : bodies_) {
        // Taken even when there is no Box2D body, so forces do not pile up while the body is not
        // simulated.
        const Vec2 force = std::exchange(body->force_, {});
        if (!body->body_) continue;
        const b2MassData mass{.mass = body->mass, .center = {0, 0}, .I = 0};
        body->body_->SetMassData(&mass);
        // The comparison also turns a NaN into 0.
        body->body_->SetLinearDamping(body->linearDrag > 0 ? body->linearDrag : 0);
        if (IsFinite(body->velocity)) body->body_->SetLinearVelocity(ToBox2d(body->velocity));
        if (IsFinite(force)) body->body_->ApplyForceToCenter(ToBox2d(force), true);
    }
    world_->Step(kStepSeconds, kVelocityIterations, kPositionIterations);
    for (RigidBody* body : bodies_) {
        if (!body->body_) continue;
        // This also replaces a velocity that was not finite with the one Box2D kept.
        body->velocity = FromBox2d(body->body_->GetLinearVelocity());
        body->Object().SetPosition({FromBox2d(body->body_->GetPosition()), body->Object().Position().z});
    }
}

void Physics::ReportOverlaps() {
    // The swap keeps the last step's pairs for comparison and reuses the storage of both lists.
    overlaps_.swap(previousOverlaps_);
    overlaps_.clear();
    for (b2Contact* contact = world_->GetContactList(); contact; contact = contact->GetNext()) {
        Collider& first = ColliderOf(*contact->GetFixtureA());
        Collider& second = ColliderOf(*contact->GetFixtureB());
        if (contact->IsTouching() && (first.isTrigger || second.isTrigger)) overlaps_.push_back({first, second});
    }
    // Listeners are called only after the contact list has been read, since they may destroy
    // fixtures. Remove blanks entries of overlaps_ in place and never erases them, so this loop
    // stays valid.
    for (const Overlap& overlap : overlaps_) {
        if (std::ranges::find(previousOverlaps_, overlap) == previousOverlaps_.end()) {
            Tell(overlap.first, &Collider::onTriggerEnter, overlap.second);
            Tell(overlap.second, &Collider::onTriggerEnter, overlap.first);
        }
        Tell(overlap.first, &Collider::onTriggerStay, overlap.second);
        Tell(overlap.second, &Collider::onTriggerStay, overlap.first);
    }
}

Handle<Collider> Physics::RayCast(Vec2 origin, Vec2 direction, float distance, LayerMask layers) {
    const Vec2 end = origin + Normalized(direction) * distance;
    if (colliders_.empty() || !IsFinite(end)) return nullptr;
    // The ray meets the scene as it stands now, even if objects have moved since the last step.
    FollowScene();

    b2RayCastInput ray{ToBox2d(origin), ToBox2d(end), 1};
    Handle<Collider> nearest;
    for (Collider* collider : colliders_) {
        if (!collider->fixture_ || !(layers & MaskOf(collider->Object().Layer()))) continue;
        // Box2D's ray casts miss a shape that holds the origin, so that case is tested apart.
        if (collider->fixture_->TestPoint(ray.p1)) return collider;
        if (b2RayCastOutput hit; end != origin && collider->fixture_->RayCast(&hit, ray, 0)) {
            // Shortens the ray for the colliders still to come: after a hit at 4 of 10 units the
            // limit is 0.4, and one at 6 units no longer counts.
            ray.maxFraction = hit.fraction;
            nearest = collider;
        }
    }
    return nearest;
}

}  // namespace engine
