/*
 * Builds the town from the template that its world names, and sets it going or stops it. Loading
 * the scene-wide view puts a view on the first world, waits until that and the upgrade control are
 * ready, and then shows the current world. A world's view loads its template first, since streets,
 * canvas, panel and crowd all hang on that one object. Show and Hide work on the view of the
 * streets and on the crowd, and the refresh functions pass a request down to each street that has
 * a view.
 */
#include "view/world_view.h"

#include "client/audio_view.h"
#include "client/camera_view.h"
#include "config/config.h"
#include "core/assets/asset_management_helper.h"
#include "core/tasks/ko_task_helper.h"
#include "model/player/game_stats.h"
#include "model/world/production_line.h"
#include "model/world/world_component.h"
#include "ui/kit/panels/world_reset_info.h"
#include "view/crowd_view.h"
#include "view/producer_upgrade_control.h"
#include "view/production_line_view.h"
#include "view/view_parts.h"

namespace game {

// Both components must exist before Load, which uses the crowd without a check.
void WorldView::Awake() {
    audioPlayerViewComponent = AddComponent<AudioPlayerViewComponent>();
    crowdComponentView = AddComponent<CrowdComponentView>();
}

// Load got the instance from AssetManagementHelper, so it goes back the same way.
void WorldView::Destroy() { AssetManagementHelper::ReleaseInstance(DomainScene(), templateObjTransform); }

KoTask<> WorldComponentViewSystem::Load(WorldComponentView& self) {
    const auto& worlds = self.RequireParent<WorldComponent>();
    co_await KoTaskHelper::WaitAll({
        ProducerUpgrade3DViewControlSystem::Load(self.AddComponent<ProducerUpgrade3DViewControl>()),
        WorldViewSystem::Load(WorldComponentSystem::GetFirstChild(worlds)->AddComponent<WorldView>()),
    });
    // The view may have been disposed of during the wait, and then nothing is shown.
    if (!self.IsDisposed()) WorldViewSystem::Show(Checked(CurrentWorldViewOf(self)));
}

namespace WorldViewSystem {
namespace {

constexpr std::string_view kEnvironment = "环境";
// Added to the height of the last finished street, so that the camera can go a little past it.
constexpr float kPanBeyondLastLine = 2.5f;

World& WorldOf(const WorldView& self) { return self.RequireParent<World>(); }
ProductionLineComponent& LinesOf(const WorldView& self) { return WorldOf(self).Require<ProductionLineComponent>(); }

// Waits for nothing itself. It is a task so that it can join the other loads. The canvas must be
// wrapped before, as AddPanel searches it for the panel.
KoTask<> LoadResetInfo(WorldView& self) {
    self.esWorldResetInfo = AddPanel<ESWorldResetInfo>(self, "ES_WorldResetInfo");
    ESWorldResetInfoSystem::RegisterUIEvent(*self.esWorldResetInfo);
    ESWorldResetInfoSystem::ShowWindow(*self.esWorldResetInfo, &WorldOf(self));
    co_return;
}

// A new player cannot pan until the first window has been closed.
void MoveCameraToStartPosition(const WorldView& self) {
    TouchMove& pan = CameraPan(self);
    pan.SetPositionImmediate(pan.TargetPos);
    // The exchange sets the flag and returns its old value. The first call finds false and locks
    // the pan, and later calls find true and leave CanMove alone.
    if (!std::exchange(GameStatsOf(self).hasClickGreat, true)) pan.CanMove = false;
}

}  // namespace

KoTask<> Load(WorldView& self) {
    const Handle<SceneObject> object = self.templateObjTransform =
        co_await AssetManagementHelper::InstantiateAsync(self.DomainScene(), WorldOf(self).DocData().Path);
    auto& lines = LinesOf(self).AddComponent<ProductionLineComponentView>();
    std::vector loads{ProductionLineComponentViewSystem::Load(lines, object)};
    self.AddComponent<WorldEnvironmentView>().templateObjTransform = object->Find(kEnvironment);
    // Has to come before LoadResetInfo, which reads wrapCanvas.
    self.wrapCanvas = WrapCanvasSystem::Wrap(self, *object);
    loads.push_back(LoadResetInfo(self));
    CrowdComponentViewSystem::Load(*self.crowdComponentView, object);
    co_await KoTaskHelper::WaitAll(loads);
}

void Show(WorldView& self) {
    if (!IsUnlock(WorldOf(self))) return;
    WorldSystem::Show(WorldOf(self));
    if (GameStatsOf(self).hasEnterGame) {
        WithView(&LinesOf(self), ProductionLineComponentViewSystem::Start);
        RefreshProducer(self);
    } else {
        // A new game has no open street yet, so one is unlocked here instead of starting the view
        // of the streets. The flag set next sends later calls through the other branch.
        ProductionLineComponentSystem::UnlockFirstChild(LinesOf(self));
        GameStatsOf(self).hasEnterGame = true;
    }
    RefreshCameraMoveRange(self);
    MoveCameraToStartPosition(self);
    CrowdComponentViewSystem::Start(*self.crowdComponentView);
}

void Hide(WorldView& self) {
    WorldSystem::Hide(WorldOf(self));
    WithView(&LinesOf(self), ProductionLineComponentViewSystem::Stop);
    CrowdComponentViewSystem::Stop(*self.crowdComponentView);
}

void RefreshProductionLine(const WorldView& self) {
    for (auto* line : MembersOf<ProductionLine>(LinesOf(self))) WithView(line, ProductionLineViewSystem::Refresh);
}

void RefreshProducer(const WorldView& self) {
    for (auto* line : MembersOf<ProductionLine>(LinesOf(self))) {
        WithView(line, ProductionLineViewSystem::RefreshProducer);
    }
}

// Each finished street overwrites the limit, so the last one counts. The walk ends at the first
// street still under construction: with streets at heights 0, 4 and 8 and the third unfinished,
// the limit is 4 + 2.5 = 6.5. A street without a view is passed over, and if the first is
// unfinished the old limit stays.
void RefreshCameraMoveRange(const WorldView& self) {
    for (const ProductionLine* line : UnlockedMembersOf<ProductionLine>(LinesOf(self))) {
        if (!IsUnlock(*line) || !ProductionLineSystem::IsAvailable(*line)) return;
        const auto* view = line->GetComponent<ProductionLineView>();
        if (!view || !view->templateObjTransform) continue;
        CameraPan(self).InstanceData().offsetMaxRange.y = view->templateObjTransform->Position().y + kPanBeyondLastLine;
    }
}

}  // namespace WorldViewSystem

WorldView* CurrentWorldViewOf(const Entity& any) {
    const Ref<World> world = CurrentWorldOf(any);
    return world ? world->GetComponent<WorldView>() : nullptr;
}

// Asks the given world, which need not be the current one.
AudioPlayerViewComponent* AudioPlayerOf(World& world) {
    const auto* view = world.GetComponent<WorldView>();
    return view ? view->audioPlayerViewComponent.Get() : nullptr;
}

}  // namespace game
