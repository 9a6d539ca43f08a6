// Behaviours that act on what is inside the trigger collider of their object.
#pragma once

#include <functional>
#include <string>

#include "core/util/scene_extensions.h"

namespace engine {
class Collider;
}

namespace game {

// Pushes every body for as long as it is inside.
class Conveyor2D final : public engine::Behaviour {
public:
    void Read(engine::Fields& fields) override;

    float speed = 2;  // the strength of the push
    Vec2 direction{0, 1};

private:
    void OnCreate() override;
    void Push(const engine::Collider& other) const;
};

// Reports the colliders of one layer as they enter.
class TriggerEnter2DBehaviour final : public engine::Behaviour {
public:
    void Read(engine::Fields& fields) override;

    std::string TargetLayerName;
    std::function<void(engine::Collider&)> TriggerEnterAction;

private:
    void OnCreate() override;
    void Report(engine::Collider& other) const;
};

}  // namespace game
