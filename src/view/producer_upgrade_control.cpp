/*
 * Keeps one upgrade panel for the scene and moves it to whichever producer asks for it. Load
 * builds the panel once and leaves it hidden; Show then places and opens it, and both Show and the
 * finger-up handler can close it. They share lastProducer, which together with the panel's isShow
 * tells a second tap on the same producer from a first one. Load must have finished before Show is
 * called, since Show uses the panel and its object directly.
 */
#include "view/producer_upgrade_control.h"

#include "client/camera_view.h"
#include "core/assets/asset_management_helper.h"
#include "engine/ui/event_system.h"
#include "model/world/producer.h"
#include "model/world/world_component.h"
#include "ui/kit/panels/producer_upgrade_info.h"
#include "view/producer_view.h"
#include "view/view_parts.h"
#include "view/world_view.h"

namespace game {
namespace {

constexpr const char* kPanelTemplate = "生产者全局升级界面";
constexpr float kCameraAboveProducer = 5;

Handle<SceneObject> SelectedObject() { return engine::Engine::Current().GetEventSystem().Selected(); }

bool IsInterface(Handle<SceneObject> object) { return object && object->Layer() == engine::kInterfaceLayer; }

KoTask<> HidePanel(const ProducerUpgrade3DViewControl& self) {
    return ESProducerUpgradeInfoSystem::HideWindow(*self.esProducerUpgradeInfo);
}

// Clears the way for Show: the panel is hidden when nothing is selected, when the selection is on
// the interface layer, or when it was last opened for a different producer.
KoTask<> HideLastUpgrade(const ProducerUpgrade3DViewControl& self, const Producer& producer) {
    const Handle<SceneObject> selected = SelectedObject();
    const bool isElsewhere = self.lastProducer && self.lastProducer.Get() != &producer;
    return !selected || IsInterface(selected) || isElsewhere ? HidePanel(self) : KoTask<>::CompletedTask();
}

}  // namespace

void ProducerUpgrade3DViewControl::Destroy() {
    AssetManagementHelper::ReleaseInstance(DomainScene(), templateObjTransform);
}

namespace ProducerUpgrade3DViewControlSystem {

KoTask<> Load(ProducerUpgrade3DViewControl& self) {
    self.templateObjTransform = co_await AssetManagementHelper::InstantiateAsync(self.DomainScene(), kPanelTemplate);
    self.wrapCanvas = WrapCanvasSystem::Wrap(self, *self.templateObjTransform);
    self.esProducerUpgradeInfo = AddPanel<ESProducerUpgradeInfo>(self, "ES_ProducerUpgradeInfo");
    ESProducerUpgradeInfoSystem::RegisterUIEvent(*self.esProducerUpgradeInfo);
    co_await HidePanel(self);
}

KoVoid Show(ProducerUpgrade3DViewControl& self, Producer& producer) {
    // The reset window hides the panel and leaves lastProducer as it is.
    const bool wasOpenHere = self.esProducerUpgradeInfo->isShow && self.lastProducer.Get() == &producer;
    // Hiding takes time, so wasOpenHere is read before this wait, and both entities are checked
    // after it because either may have been disposed meanwhile.
    co_await HideLastUpgrade(self, producer);
    if (self.IsDisposed() || producer.IsDisposed()) co_return;
    if (wasOpenHere) {
        self.lastProducer = nullptr;
        co_return;
    }
    self.lastProducer = producer;
    const auto& view = producer.Require<ProducerView>();
    self.templateObjTransform->SetPosition(view.upgradeInfoTransform->Position());
    ESProducerUpgradeInfoSystem::ShowWindow(*self.esProducerUpgradeInfo, &producer);
    // A truck at a height of 12 makes the camera pan to 17.
    CameraPan(self).PanToHeight(view.templateObjTransform->Position().y + kCameraAboveProducer);
}

void Refresh(const ProducerUpgrade3DViewControl& self) {
    if (self.esProducerUpgradeInfo) ESProducerUpgradeInfoSystem::Refresh(*self.esProducerUpgradeInfo);
}

}  // namespace ProducerUpgrade3DViewControlSystem

ProducerUpgrade3DViewControl* UpgradeControlOf(const Entity& any) {
    const auto* worlds = any.DomainScene().GetComponent<WorldComponent>();
    const auto* view = worlds ? worlds->GetComponent<WorldComponentView>() : nullptr;
    return view ? view->GetComponent<ProducerUpgrade3DViewControl>() : nullptr;
}

void TouchFingerUpEventProducerUpgradeViewRefresh(EntityScene& scene, const TouchFingerUpEvent&) {
    auto* control = UpgradeControlOf(scene);
    if (!control || !control->esProducerUpgradeInfo || IsInterface(SelectedObject())) return;
    // Cleared before the hide starts, so that a Show arriving while the panel is still closing
    // does not take the tap as a second one.
    control->lastProducer = nullptr;
    HidePanel(*control).Coroutine();
}

}  // namespace game
