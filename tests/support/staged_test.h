// The bare framework on the game's real stage: cameras, pan, window layers, and the tables in English.
#pragma once

#include "client/behaviours.h"
#include "client/camera_view.h"
#include "config/config_component.h"
#include "engine/input/input.h"
#include "tests/support/bare_framework.h"
#include "tests/support/traced_test.h"

namespace game {

// Gives the bare launcher what the real one has below it.
inline void SetUpStage(engine::Engine& engine) {
    RegisterClientBehaviours(engine.GetBehaviourTypes());
    Launcher& launcher = *GlobalComponent::Instance().Global;
    SceneObject& stage = engine.Instantiate("stage");
    launcher.uiUnderRoot = stage.FindDescendant("UnderRoot");
    launcher.uiNormalRoot = stage.FindDescendant("NormalRoot");
    launcher.uiOtherRoot = stage.FindDescendant("OtherRoot");
    for (const auto& child : stage.ChildSnapshot()) child->SetParent(launcher.Object(), false);
    stage.Destroy();
}

class StagedTest : public TracedTest {
protected:
    explicit StagedTest(BareFramework::Lister lister = nullptr) : game(std::move(lister)) {
        SetUpStage(game.engine);
        auto& config = scene.AddComponent<ConfigComponent>();
        ConfigComponentSystem::Load(config).GetResult();
        ConfigComponentSystem::SwitchLanguage(config, LanguageType::En);
        scene.AddComponent<CameraViewComponent>();
        game.engine.Step(0);
    }

    SceneObject& Spawn(std::string_view yaml, Handle<SceneObject> parent = nullptr) {
        const std::string path = "test/" + std::to_string(++spawned_);
        game.engine.GetAssets().DefineTemplate(path, yaml);
        return game.engine.Instantiate(path, parent);
    }

    void Wait(double seconds) { game.RunFrames(static_cast<int>(seconds * 1000 / BareFramework::kFrameMilliseconds)); }

    BareFramework game;
    EntityScene& scene = Root::Scene();
    engine::Input& input = game.engine.GetInput();

private:
    int spawned_ = 0;
};

}  // namespace game
