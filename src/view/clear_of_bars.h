// `ClearOfBars:` on the body of a flying gift. The flight reaches the very edges of the screen, where the bars would
// cover the gift and take its taps, so the body is drawn nearer to the middle than its parent flies.
#pragma once

#include "core/util/scene_extensions.h"
#include "engine/assets/fields.h"

namespace game {

class ClearOfBars final : public engine::Behaviour {
public:
    void Read(engine::Fields& fields) override { fields("share", share_); }

private:
    // The pull wears off between these heights, so that the gift still comes from and goes to somewhere out of sight.
    static constexpr float kLowestHover = -16;
    static constexpr float kOutOfSight = -25;

    void OnLateUpdate(float /*deltaTime*/) override {
        const Vec2 flight = Object().Parent()->LocalPosition().XY();
        const float pull = engine::Clamp01((flight.y - kOutOfSight) / (kLowestHover - kOutOfSight));
        Object().SetLocalPosition((flight * share_ - flight) * pull);
    }

    Vec2 share_{1, 1};  // of the parent's distance from the middle
};

}  // namespace game
