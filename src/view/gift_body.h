// `GiftBody:` on what is drawn of a flying gift. The flight reaches the very edges of the screen, where the bars would
// cover the gift and take its taps, so the body keeps nearer to the middle than its parent flies.
#pragma once

#include "core/util/scene_extensions.h"
#include "engine/assets/fields.h"

namespace game {

class GiftBody final : public engine::Behaviour {
public:
    void Read(engine::Fields& fields) override {
        fields("share", share_);
        fields("carrier", carrier_);
    }

private:
    // The pull wears off between these heights, so that the gift still comes from and goes to somewhere out of sight.
    static constexpr float kLowestHover = -17;
    static constexpr float kOutOfSight = -25;
    // Sideways, before the carrier turns round: a curve's overshoot is not a change of mind.
    static constexpr float kTurningDistance = 0.5f;

    void OnLateUpdate(float /*deltaTime*/) override {
        const Vec2 flight = Object().Parent()->LocalPosition().XY();
        const float pull = engine::Clamp01((flight.y - kOutOfSight) / (kLowestHover - kOutOfSight));
        Object().SetLocalPosition((flight * share_ - flight) * pull);

        const float moved = flight.x - lastX_;
        if (!carrier_ || (moved > -kTurningDistance && moved < kTurningDistance)) return;
        carrier_->SetLocalScale({moved > 0 ? 1.0f : -1.0f, 1, 1});
        lastX_ = flight.x;
    }

    Vec2 share_{1, 1};             // of the parent's distance from the middle
    Handle<SceneObject> carrier_;  // drawn facing right, and mirrored to face the way it flies
    float lastX_ = 0;
};

}  // namespace game
