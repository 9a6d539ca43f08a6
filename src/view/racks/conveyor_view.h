// A street's conveyor, whose belts push delivery carts along. The town has none at present.
#pragma once

#include <string>

#include "core/entity/entity.h"
#include "core/tasks/ko_task.h"
#include "core/util/scene_extensions.h"

namespace game {

struct ResearchUpgradeEvent;
struct SideBarAdActionStartEvent;
struct SideBarAdActionStopEvent;

// A component of a ProductionLineView.
struct ConveyorViewComponent final : Entity {
    void Destroy();

    Handle<SceneObject> templateObjTransform;
    Handle<SceneObject> colliderToClosePoint;    // bars the way until the next street is built
    Handle<SceneObject> transportConveyorPoint;  // the parent of the belts
};

namespace ConveyorViewComponentSystem {

KoTask<> Load(ConveyorViewComponent& self, Handle<SceneObject> parent, std::string templatePath);

void Show(const ConveyorViewComponent& self);
void Hide(const ConveyorViewComponent& self);
void CloseCollider(const ConveyorViewComponent& self);
// Gives every belt the economy's conveyor speed.
void RefreshTransportConveyorsSpeed(const ConveyorViewComponent& self);

}  // namespace ConveyorViewComponentSystem

// These events change the conveyor speed, but the belts keep theirs until they are refreshed.
inline void ResearchUpgradeEventConveyorRefresh(EntityScene&, const ResearchUpgradeEvent&) {}
inline void SideBarAdActionStartEventConveyorRefresh(EntityScene&, const SideBarAdActionStartEvent&) {}
inline void SideBarAdActionStopEventConveyorRefresh(EntityScene&, const SideBarAdActionStopEvent&) {}

}  // namespace game
