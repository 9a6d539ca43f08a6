// An engine on virtual services, with templates written in the test itself.
#pragma once

#include <cmath>

#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "engine/services/virtual_services.h"

namespace engine {

class EngineFixture : public testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;

    // Each call defines a template under a new path, so several texts can live side by side in one
    // test.
    SceneObject& Spawn(std::string_view yaml, Handle<SceneObject> parent = nullptr) {
        const std::string path = "test/" + std::to_string(++spawned_);
        engine.GetAssets().DefineTemplate(path, yaml);
        return engine.Instantiate(path, parent);
    }

    void Wait(float seconds) {
        // Rounding to whole frames keeps float error from dropping one: 0.7 seconds are 42 frames.
        for (long frames = std::lround(seconds / kFrame); frames > 0; --frames) engine.Step(kFrame);
    }

    // Declared before the engine, which is built on these services and so must also be destroyed
    // before them.
    VirtualServices services;
    Engine engine{{.services = services.All()}};

private:
    int spawned_ = 0;
};

}  // namespace engine
