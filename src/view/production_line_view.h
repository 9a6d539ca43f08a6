// The streets on screen: each one's looks, its panels, its trucks and the way that passers-by take through it.
#pragma once

#include <vector>

#include "core/entity/entity.h"
#include "core/tasks/ko_task.h"
#include "core/util/scene_extensions.h"

namespace game {

struct ESProductionLineAvailableInfo;
struct ESProductionLineUnlockInfo;
struct WrapCanvas;

// A component of its ProductionLine.
struct ProductionLineView final : Entity {
    void Destroy();

    Handle<SceneObject> templateObjTransform;
    Handle<SceneObject> lockedTransform;
    Handle<SceneObject> unlockedTransform;  // holds the trucks
    Handle<SceneObject> availableWaitTransform;
    Handle<SceneObject> transportConveyorPoint;
    Ref<WrapCanvas> wrapCanvas;
    Ref<ESProductionLineUnlockInfo> esProductionLineUnlockInfo;
    Ref<ESProductionLineAvailableInfo> esProductionLineAvailableInfo;
    std::vector<std::vector<Handle<SceneObject>>> pathList;  // the four points of the way through, then the way back
};

// A component of a world's ProductionLineComponent.
struct ProductionLineComponentView final : Entity {
    Handle<SceneObject> templateObjTransform;  // the parent of every street
};

namespace ProductionLineViewSystem {

KoTask<> Load(ProductionLineView& self, Handle<SceneObject> parentTransform);

// Both reach the trucks that have been bought.
void Start(const ProductionLineView& self);
void Stop(const ProductionLineView& self);

void Refresh(const ProductionLineView& self);
void RefreshProducer(const ProductionLineView& self);
// Refreshes the truck that is next for sale.
void RefreshNextUnlockChild(const ProductionLineView& self);

}  // namespace ProductionLineViewSystem

namespace ProductionLineComponentViewSystem {

// `parentTransform` is the world's object.
KoTask<> Load(ProductionLineComponentView& self, Handle<SceneObject> parentTransform);

void Start(const ProductionLineComponentView& self);
void Stop(const ProductionLineComponentView& self);
// Refreshes the street that is next for sale.
void RefreshNextUnlockChild(const ProductionLineComponentView& self);

}  // namespace ProductionLineComponentViewSystem
}  // namespace game
