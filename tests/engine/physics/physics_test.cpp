/*
 * A cart with a body and a round hull on a child object meets triggers, walls and rays, and the
 * tests count the events and read where it ends up. Physics runs as part of the engine's steps, so
 * placing an object or changing a body shows its effect only after a Wait.
 */
#include "engine/physics/physics.h"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "tests/engine/engine_fixture.h"

namespace engine {
namespace {

class Bodies : public EngineFixture {
protected:
    SceneObject& cart = Spawn("{RigidBody: {drag: 2}, +Hull: {Collider: {radius: 0.5}}}");
    RigidBody& body = *cart.Get<RigidBody>();
};

TEST_F(Bodies, ABeltPushesACartIntoATriggerAndAWallStopsIt) {
    Spawn("Collider: {size: [40, 2], trigger: true}").Get<Collider>()->onTriggerStay.Add([](Collider& other) {
        other.AttachedBody()->AddForce({4, 0});
    });
    int entries = 0;
    Spawn("{pos: [8, 0], Collider: {trigger: true}}").Get<Collider>()->onTriggerEnter.Add([&](Collider&) {
        ++entries;
    });
    Spawn("{pos: [11, 0], scale: 2, Collider: }");

    // The speed settles at 4 / 2 = 2, so after 3 seconds the cart is at 6 at most, short of the 7
    // where its hull would touch the trigger. The wall's face is at 11 - 1 = 10, which stops the
    // centre at 9.5.
    Wait(3);
    EXPECT_NEAR(body.velocity.x, 2, 0.05f) << "force over drag";
    EXPECT_EQ(entries, 0);
    Wait(5);
    EXPECT_EQ(entries, 1);
    EXPECT_NEAR(cart.Position().x, 9.5f, 0.05f);
}

TEST_F(Bodies, OneNotSimulatedTouchesNothingAndCodeMayPlaceIt) {
    int entries = 0;
    Spawn("{pos: [5, 0], Collider: {trigger: true}}").Get<Collider>()->onTriggerEnter.Add([&](Collider&) {
        ++entries;
    });
    Wait(0.1f);
    body.simulated = false;
    cart.SetPosition({5, 0, 3});
    Wait(0.1f);
    EXPECT_EQ(entries, 0);
    body.simulated = true;
    Wait(0.1f);
    EXPECT_EQ(entries, 1);
    EXPECT_EQ(cart.Position(), Vec3(5, 0, 3));

    // Switching the cart off ends its contact, so coming back in the same place counts as a new
    // entry.
    cart.SetActive(false);
    cart.SetActive(true);
    Wait(0.1f);
    EXPECT_EQ(entries, 2);

    cart.SetPosition({NAN, 0});
    body.AddForce({INFINITY, 0});
    Wait(0.1f);
    EXPECT_TRUE(IsFinite(body.velocity));
}

TEST_F(Bodies, AListenerMayDestroyBothSides) {
    int calls = 0;
    for (int i = 0; i < 2; ++i) {
        SceneObject& rack = Spawn("Collider: {trigger: true}");
        rack.Get<Collider>()->onTriggerEnter.Add([&](Collider&) {
            ++calls;
            // Both racks overlap the cart in the same step. The second must not be told of a cart
            // that the first has already destroyed, so one call is expected.
            cart.Destroy();
            rack.Destroy();
        });
    }
    engine.Step(0.1f);
    Wait(0.1f);
    EXPECT_EQ(calls, 1);
}

TEST_F(Bodies, ARayFindsTheNearestColliderOfItsLayers) {
    const Handle<Collider> far = Spawn("{pos: [9, 0], layer: Tappable, Collider: }").Get<Collider>();
    const Handle<Collider> near = Spawn("{pos: [4, 0], layer: Tappable, Collider: }").Get<Collider>();
    const LayerMask tappable = MaskOf(LayerNamed("Tappable"));
    Physics& physics = engine.GetPhysics();
    EXPECT_EQ(physics.RayCast({-5, 0}, {3, 0}, 200, tappable), near);
    EXPECT_EQ(physics.RayCast({9, 0}, {}, 200, tappable), far);
    // From -5 a reach of 8 ends at 3, half a unit before the near collider's edge at 3.5. The
    // cart's hull at the origin is on another layer and is passed through.
    EXPECT_FALSE(physics.RayCast({-5, 0}, {1, 0}, 8, tappable));
}

}  // namespace
}  // namespace engine
