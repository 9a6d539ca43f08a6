// The town on screen, and how far the camera may travel over it. Only the first world has a view.
#pragma once

#include "core/entity/entity.h"
#include "core/tasks/ko_task.h"
#include "core/util/scene_extensions.h"

namespace game {

struct AudioPlayerViewComponent;
struct CrowdComponentView;
struct ESWorldResetInfo;
struct World;
struct WrapCanvas;

// A component of the scene's WorldComponent. It carries the upgrade panel.
struct WorldComponentView final : Entity {};

// A component of its World.
struct WorldView final : Entity {
    void Awake();
    void Destroy();

    Handle<SceneObject> templateObjTransform;
    Ref<AudioPlayerViewComponent> audioPlayerViewComponent;
    Ref<WrapCanvas> wrapCanvas;
    Ref<ESWorldResetInfo> esWorldResetInfo;
    Ref<CrowdComponentView> crowdComponentView;
};

// The scenery that belongs to no street. A component of the WorldView.
struct WorldEnvironmentView final : Entity {
    Handle<SceneObject> templateObjTransform;
};

namespace WorldComponentViewSystem {

// Builds the upgrade panel and the first world, then shows the current one. Needs the game clock to run.
KoTask<> Load(WorldComponentView& self);

}  // namespace WorldComponentViewSystem

namespace WorldViewSystem {

KoTask<> Load(WorldView& self);

// Sets the trucks and the crowd going, unless the world is locked. The first show of a new game opens the first street.
void Show(WorldView& self);
// Stops them. The town stays drawn.
void Hide(WorldView& self);

void RefreshProductionLine(const WorldView& self);
void RefreshProducer(const WorldView& self);
// Lets the camera reach the last of the streets that have been built.
void RefreshCameraMoveRange(const WorldView& self);

}  // namespace WorldViewSystem

// The view of the world on screen. Null until it is built.
[[nodiscard]] WorldView* CurrentWorldViewOf(const Entity& any);

// Null for a world that has no view.
[[nodiscard]] AudioPlayerViewComponent* AudioPlayerOf(World& world);

}  // namespace game
