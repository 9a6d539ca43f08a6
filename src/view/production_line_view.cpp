/*
 * Builds the streets of a world, each with its panels and trucks, and passes start, stop and
 * refresh calls down to them. Loading runs from the top as well: the component view adds a view to
 * each line and loads it, each line does the same for its producers, and each level waits for the
 * one below. Start and Stop reach only the unlocked producers. A street's Refresh covers its own
 * looks and panels, not its trucks, which have refresh calls of their own.
 */
#include "view/production_line_view.h"

#include "config/config.h"
#include "core/assets/asset_management_helper.h"
#include "core/tasks/ko_task_helper.h"
#include "model/world/producer_component.h"
#include "model/world/production_line.h"
#include "ui/kit/panels/production_line_available_info.h"
#include "ui/kit/panels/production_line_unlock_info.h"
#include "view/producer_view.h"
#include "view/view_parts.h"

namespace game {

void ProductionLineView::Destroy() { AssetManagementHelper::ReleaseInstance(DomainScene(), templateObjTransform); }

namespace ProductionLineViewSystem {
namespace {

constexpr std::string_view kProducerParent = "生产者";
constexpr std::string_view kConveyorPoint = "运输传送带位置";
// LoadPath takes the points in this order, so the order sets the direction of the way through.
constexpr std::string_view kRoute[] = {"路线/起点", "路线/中间1", "路线/中间2", "路线/终点"};

ProductionLine& LineOf(const ProductionLineView& self) { return self.RequireParent<ProductionLine>(); }
ProducerComponent& ProducersOf(const ProductionLineView& self) { return LineOf(self).Require<ProducerComponent>(); }

void LoadPath(ProductionLineView& self) {
    std::vector<Handle<SceneObject>> points;
    for (const std::string_view path : kRoute) points.push_back(self.unlockedTransform->Find(path));
    self.pathList.push_back(points);
    // The reversed copy is the way back: start, middle 1, middle 2, end becomes end, middle 2,
    // middle 1, start. Both are appended to pathList, so LoadPath must run just once per view.
    self.pathList.emplace_back(points.rbegin(), points.rend());
}

KoTask<> LoadChildren(ProductionLineView& self) {
    const Handle<SceneObject> parent = RequireChild(*self.unlockedTransform, kProducerParent);
    std::vector<KoTask<>> loads;
    for (Producer* producer : MembersOf<Producer>(ProducersOf(self))) {
        // Locked producers get a view as well, since the truck that is next for sale has to be
        // refreshed on screen before it is bought.
        loads.push_back(ProducerViewSystem::Load(producer->AddComponent<ProducerView>(), parent));
    }
    co_await KoTaskHelper::WaitAll(loads);
    RefreshNextUnlockChild(self);
}

KoTask<> LoadUnlockInfo(ProductionLineView& self) {
    self.esProductionLineUnlockInfo = AddPanel<ESProductionLineUnlockInfo>(self, "ES_ProductionLineUnlockInfo");
    ESProductionLineUnlockInfoSystem::RegisterUIEvent(*self.esProductionLineUnlockInfo);
    ESProductionLineUnlockInfoSystem::ShowWindow(*self.esProductionLineUnlockInfo, &LineOf(self));
    co_return;
}

KoTask<> LoadAvailableInfo(ProductionLineView& self) {
    self.esProductionLineAvailableInfo =
        AddPanel<ESProductionLineAvailableInfo>(self, "ES_ProductionLineAvailableInfo");
    ESProductionLineAvailableInfoSystem::RegisterUIEvent(*self.esProductionLineAvailableInfo);
    ESProductionLineAvailableInfoSystem::ShowWindow(*self.esProductionLineAvailableInfo, &LineOf(self));
    co_return;
}

}  // namespace

KoTask<> Load(ProductionLineView& self, Handle<SceneObject> parentTransform) {
    self.templateObjTransform = co_await AssetManagementHelper::InstantiateAsync(
        self.DomainScene(), LineOf(self).DocData().Path, parentTransform);
    const SceneObject& object = *self.templateObjTransform;
    self.lockedTransform = object.Find(LookName::kLocked);
    self.availableWaitTransform = object.Find(LookName::kBuilding);
    // Must be set before the steps below: the conveyor point, the path and the parent of the
    // trucks are looked up under it.
    self.unlockedTransform = RequireChild(object, LookName::kWorking);
    self.transportConveyorPoint = self.unlockedTransform->Find(kConveyorPoint);
    self.wrapCanvas = WrapCanvasSystem::Wrap(self, object);
    LoadPath(self);
    // The three loads are awaited together, so that the final Refresh finds both panels in place.
    co_await KoTaskHelper::WaitAll({LoadChildren(self), LoadUnlockInfo(self), LoadAvailableInfo(self)});
    Refresh(self);
}

void Start(const ProductionLineView& self) {
    // A producer unlocked after this call is not started by it and needs a start of its own.
    for (Producer* producer : UnlockedMembersOf<Producer>(ProducersOf(self))) {
        WithView(producer, ProducerViewSystem::Start);
    }
}

void Stop(const ProductionLineView& self) {
    for (Producer* producer : UnlockedMembersOf<Producer>(ProducersOf(self))) {
        WithView(producer, ProducerViewSystem::Stop);
    }
}

void Refresh(const ProductionLineView& self) {
    RefreshLooks(self, LineOf(self));
    if (self.esProductionLineUnlockInfo) ESProductionLineUnlockInfoSystem::Refresh(*self.esProductionLineUnlockInfo);
    if (self.esProductionLineAvailableInfo) {
        ESProductionLineAvailableInfoSystem::Refresh(*self.esProductionLineAvailableInfo);
    }
}

void RefreshProducer(const ProductionLineView& self) {
    for (Producer* producer : MembersOf<Producer>(ProducersOf(self))) WithView(producer, ProducerViewSystem::Refresh);
}

void RefreshNextUnlockChild(const ProductionLineView& self) {
    WithView(ProducerComponentSystem::GetNextUnlockChild(ProducersOf(self)).Get(), ProducerViewSystem::Refresh);
}

}  // namespace ProductionLineViewSystem

namespace ProductionLineComponentViewSystem {
namespace {

constexpr std::string_view kLineParent = "生产线";

ProductionLineComponent& LinesOf(const ProductionLineComponentView& self) {
    return self.RequireParent<ProductionLineComponent>();
}

}  // namespace

KoTask<> Load(ProductionLineComponentView& self, Handle<SceneObject> parentTransform) {
    // This parent already stands in the world's object and is not instantiated here, so the view
    // has no instance to release.
    self.templateObjTransform = RequireChild(*parentTransform, kLineParent);
    std::vector<KoTask<>> loads;
    for (ProductionLine* line : MembersOf<ProductionLine>(LinesOf(self))) {
        auto& view = line->AddComponent<ProductionLineView>();
        loads.push_back(ProductionLineViewSystem::Load(view, self.templateObjTransform));
    }
    co_await KoTaskHelper::WaitAll(loads);
    RefreshNextUnlockChild(self);
}

void Start(const ProductionLineComponentView& self) {
    // Streets are called whether locked or not; the choice is made per producer further down, so a
    // street of five trucks with two bought starts two.
    for (auto* line : MembersOf<ProductionLine>(LinesOf(self))) WithView(line, ProductionLineViewSystem::Start);
}

void Stop(const ProductionLineComponentView& self) {
    for (auto* line : MembersOf<ProductionLine>(LinesOf(self))) WithView(line, ProductionLineViewSystem::Stop);
}

void RefreshNextUnlockChild(const ProductionLineComponentView& self) {
    // Reaches the street's looks and panels only; its trucks are left as they are.
    WithView(ProductionLineComponentSystem::GetNextUnlockChild(LinesOf(self)).Get(), ProductionLineViewSystem::Refresh);
}

}  // namespace ProductionLineComponentViewSystem
}  // namespace game
