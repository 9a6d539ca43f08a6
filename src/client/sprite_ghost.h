// A trail of after-images behind a moving object.
#pragma once

#include <string>

#include "core/util/scene_extensions.h"

namespace game {

// `SpriteGhost:` on the root of an after-image. It goes back to the pool when its tweens have had their time.
class SpriteGhost final : public engine::Behaviour {
public:
    void ShowGhost();

private:
    void OnStart() override;
    void OnUpdate(float deltaTime) override;

    float fadeDuration_ = 0;
    float currentTime_ = 0;
    bool isShow_ = false;
};

// `SpriteGhostTail:` on the moving object.
class SpriteGhostTail final : public engine::Behaviour {
public:
    void Read(engine::Fields& fields) override;
    // The asset key of the after-image. With none there is no trail.
    void SetPrefab(std::string path) { ghostPrefabPath_ = std::move(path); }

    bool isActive = false;
    bool isRotateYDirection = false;  // mirrors the after-images
    float spawnDuration = 1;          // seconds between two

private:
    void OnStart() override { spawnTime_ = spawnDuration; }
    void OnUpdate(float deltaTime) override;

    std::string ghostPrefabPath_;
    float spawnTime_ = 0;
};

}  // namespace game
