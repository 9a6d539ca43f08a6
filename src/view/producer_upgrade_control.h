// Stands the town's one upgrade panel beside the truck that was tapped, and decides when it closes.
#pragma once

#include "core/entity/entity.h"
#include "core/tasks/ko_task.h"
#include "core/util/scene_extensions.h"

namespace game {

struct ESProducerUpgradeInfo;
struct Producer;
struct TouchFingerUpEvent;
struct WrapCanvas;

// A component of the WorldComponentView.
struct ProducerUpgrade3DViewControl final : Entity {
    void Destroy();

    Handle<SceneObject> templateObjTransform;
    Ref<WrapCanvas> wrapCanvas;
    Ref<ESProducerUpgradeInfo> esProducerUpgradeInfo;
    Ref<Producer> lastProducer;  // the one it was opened for; empty once a tap has closed it
};

namespace ProducerUpgrade3DViewControlSystem {

// Ends when the panel has hidden itself, after 100 ms of game time.
KoTask<> Load(ProducerUpgrade3DViewControl& self);
// Opens the panel at the producer and pans there, or closes it when it is open there already.
KoVoid Show(ProducerUpgrade3DViewControl& self, Producer& producer);
void Refresh(const ProducerUpgrade3DViewControl& self);

}  // namespace ProducerUpgrade3DViewControlSystem

// The control of the entity's scene. Null until the world is built.
[[nodiscard]] ProducerUpgrade3DViewControl* UpgradeControlOf(const Entity& any);

// A finger that is lifted anywhere but on a control closes the panel.
void TouchFingerUpEventProducerUpgradeViewRefresh(EntityScene& scene, const TouchFingerUpEvent& event);

}  // namespace game
