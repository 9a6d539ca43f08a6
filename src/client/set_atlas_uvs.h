// `SetAtlasUvs:` in a template: tells the sprite or image on its object which part of the atlas it shows, through the
// renderer's named numbers. It takes itself off an object that has neither.
#pragma once

#include "engine/scene/behaviour.h"

namespace engine {
class Renderer;
}  // namespace engine

namespace game {

class SetAtlasUvs final : public engine::Behaviour {
public:
    void Read(engine::Fields& fields) override;

    void GetAndSetUVs();
    // Back to the whole texture.
    void ResetAtlasUvs();
    void UpdateEveryFrame(bool update);

private:
    void OnStart() override;
    void OnLateUpdate(float deltaTime) override;

    [[nodiscard]] engine::Handle<engine::Renderer> FindRenderer();

    bool updateEveryFrame_ = false;
};

}  // namespace game
