/*
 * Leaves after-images behind a moving object and takes them back. The tail counts down and, when
 * one is due, starts SpawnGhost, which fetches an object from the pool, mirrors and places it, and
 * calls ShowGhost. The ghost then times itself and returns to the pool, so ShowGhost has to reset
 * its clock for each new use.
 */
#include "client/sprite_ghost.h"

#include <cmath>

#include "core/assets/game_object_pool_container.h"
#include "engine/animation/tween_animation.h"
#include "engine/assets/fields.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"

namespace game {
namespace {

// All trails share it.
SceneObject& GhostRoot() {
    constexpr const char* kName = "GhostRoot";
    engine::Scene& scene = engine::Engine::Current().GetScene();
    const Handle<SceneObject> root = scene.Find(kName);
    return root ? *root : scene.Create(kName);
}

// The key and position are taken by value, since the fetch may finish after the caller has
// returned. The ghost stands where the object was when it was asked for.
KoVoid SpawnGhost(std::string key, Vec3 position, bool mirrored) {
    const auto ghost = co_await GameObjectPoolContainerSystem::FetchAsync(ScenePool(), std::move(key), GhostRoot());
    Vec3 scale = ghost->LocalScale();
    // A pooled ghost may still be mirrored from its last use, so the sign is set afresh: -2
    // unmirrored becomes 2.
    scale.x = std::abs(scale.x) * (mirrored ? -1.0f : 1.0f);
    ghost->SetLocalScale(scale);
    ghost->SetPosition(position);
    ghost->Get<SpriteGhost>()->ShowGhost();
}

}  // namespace

void SpriteGhost::ShowGhost() {
    currentTime_ = 0;
    isShow_ = true;
}

void SpriteGhost::OnStart() {
    for (const auto& tween : Object().GetAllInChildren<engine::TweenAnimation>()) {
        fadeDuration_ += tween->Duration() + tween->Delay();
    }
}

void SpriteGhost::OnUpdate(float deltaTime) {
    if (!isShow_) return;
    currentTime_ += deltaTime;
    if (currentTime_ <= fadeDuration_) return;
    isShow_ = false;
    GameObjectPoolContainerSystem::Recycle(ScenePool(), Object());
}

void SpriteGhostTail::Read(engine::Fields& fields) {
    fields("ghost", ghostPrefabPath_);
    fields("every", spawnDuration);
    fields("active", isActive);
    fields("mirrored", isRotateYDirection);
}

void SpriteGhostTail::OnUpdate(float deltaTime) {
    // While inactive the countdown is held at zero, so a trail that is switched on drops its first
    // ghost at the next update.
    spawnTime_ = isActive ? spawnTime_ - deltaTime : 0;
    if (!isActive || spawnTime_ > 0) return;
    spawnTime_ = spawnDuration;
    if (!ghostPrefabPath_.empty()) SpawnGhost(ghostPrefabPath_, Object().Position(), isRotateYDirection);
}

}  // namespace game
