/*
 * Loads a street's conveyor from a template and keeps handles to the two parts that change later,
 * the barrier and the belts. Load must finish before the other calls have anything to act on. It
 * ends by setting the belt speed, and RefreshTransportConveyorsSpeed has to be called again to
 * pick up a later change.
 */
#include "view/racks/conveyor_view.h"

#include "client/trigger_behaviours.h"
#include "core/assets/asset_management_helper.h"
#include "model/economy/numerical_calculation.h"
#include "model/world/production_line.h"

namespace game {
namespace {

constexpr const char* kBarrier = "下个生产线解锁后关闭碰撞体";
constexpr const char* kBelts = "运输传送带";

}  // namespace

void ConveyorViewComponent::Destroy() { AssetManagementHelper::ReleaseInstance(DomainScene(), templateObjTransform); }

namespace ConveyorViewComponentSystem {

KoTask<> Load(ConveyorViewComponent& self, Handle<SceneObject> parent, std::string templatePath) {
    const auto object = co_await AssetManagementHelper::InstantiateAsync(self.DomainScene(), templatePath, parent);
    self.templateObjTransform = object;
    self.colliderToClosePoint = object->Find(kBarrier);
    self.transportConveyorPoint = object->Find(kBelts);
    RefreshTransportConveyorsSpeed(self);
}

void Show(const ConveyorViewComponent& self) { BehaviourExtension::SetActive(self.templateObjTransform, true); }

void Hide(const ConveyorViewComponent& self) { BehaviourExtension::SetActive(self.templateObjTransform, false); }

void CloseCollider(const ConveyorViewComponent& self) {
    BehaviourExtension::SetActive(self.colliderToClosePoint, false);
}

void RefreshTransportConveyorsSpeed(const ConveyorViewComponent& self) {
    // Covers a call before Load has found the belts, when the handle is still empty.
    if (!self.transportConveyorPoint) return;
    // The component's parent is the street's view and the view's parent is the street itself, so
    // both links must exist when this runs.
    const World& world = ProductionLineSystem::GetWorld(self.RequireParent().RequireParent<ProductionLine>());
    const float speed = NumericalCalculationComponentProducerSystem::GetConveyorSpeed(world);
    for (const auto& belt : self.transportConveyorPoint->GetAllInChildren<Conveyor2D>()) belt->speed = speed;
}

}  // namespace ConveyorViewComponentSystem
}  // namespace game
