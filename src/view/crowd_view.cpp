/*
 * Sends passers-by strolling along the street whose path Start copies into pathList. The loop that
 * Start launches begins one PedestrianMove after another without awaiting it, so many strolls run
 * side by side. Each stroll picks a way, creates a People child, walks it from point to point and
 * removes it at the end. pedestrianList ties them together: the loop counts it against the
 * configured maximum, strolls add and erase themselves, and Stop empties it. isStart and the token
 * end the loop.
 */
#include "view/crowd_view.h"

#include "core/time/time_scale_component.h"
#include "core/time/timer_component.h"
#include "core/util/random_generator.h"
#include "model/world/people.h"
#include "model/world/production_line.h"
#include "model/world/world.h"
#include "view/people_view.h"
#include "view/production_line_view.h"

namespace game {

int CrowdComponentView::pedestrianMaxCount() { return Config().TbWorldConfig.PedestrianMaxCount; }

namespace CrowdComponentViewSystem {
namespace {

constexpr std::string_view kCrowdGroup = "人群";
constexpr int kShortestPause = 1000;
constexpr int kLongestPause = 4000;
constexpr int kPedestrianSortingOrder = 1;

// Slot 0 is the way through and slot 1 the way back. pathList must hold both, because at() throws
// on a missing one.
const std::vector<Handle<SceneObject>>& RouteOf(const CrowdComponentView& self, bool direction) {
    return self.pathList.at(direction ? 0 : 1);
}

bool TossCoin() { return RandomGenerator::RandFloat01() < 0.5f; }

}  // namespace

void Load(CrowdComponentView& self, Handle<SceneObject> world) { self.templateObjTransform = world->Find(kCrowdGroup); }

void Start(CrowdComponentView& self) {
    if (CrowdComponentView::pedestrianMaxCount() <= 0 || self.isStart) return;
    // The path is read afresh on each start, so a street opened since the last one is picked up.
    // It has to come before the check for an empty list.
    RefreshPathPosition(self);
    if (self.pathList.empty()) return;
    // Set before the loop is launched, since the loop tests it before doing anything else.
    self.isStart = true;
    self.cancellationToken = KoCancellationToken::Create();
    StartPedestrianLoop(self).Coroutine();
}

void Stop(CrowdComponentView& self) {
    self.isStart = false;
    self.cancellationToken.Cancel();
    // The list is emptied before anyone is disposed, so a stroll that ends meanwhile cannot change
    // the list being walked here.
    for (const Ref<People>& pedestrian : std::exchange(self.pedestrianList, {})) {
        if (pedestrian) pedestrian->Dispose();
    }
}

void RefreshPathPosition(CrowdComponentView& self) {
    const auto& lines = self.RequireParent().RequireParent<World>().Require<ProductionLineComponent>();
    const Ref<ProductionLine> line = ProductionLineComponentSystem::GetLastManualAvailableChild(lines);
    self.pathList.clear();
    // Without a line, or without its view, pathList stays empty, and Start takes that as no
    // street.
    if (const auto* view = line ? line->GetComponent<ProductionLineView>() : nullptr) self.pathList = view->pathList;
}

KoTask<> StartPedestrianLoop(CrowdComponentView& self) {
    while (self.isStart && !self.IsDisposed()) {
        std::int64_t pause = TimeScaleComponent::milliSecondUnit;
        // A full street only lengthens the wait: the loop keeps checking and fills a place once
        // somebody has left.
        if (std::ssize(self.pedestrianList) < CrowdComponentView::pedestrianMaxCount()) {
            PedestrianMove(self).Coroutine();
            pause = RandomGenerator::RandomNumber(kShortestPause, kLongestPause);
        }
        co_await TimerComponent::Instance().WaitAsync(pause, self.cancellationToken);
    }
}

KoTask<> PedestrianMove(CrowdComponentView& self) {
    const Stroll stroll = RandomPath(self);
    const Ref<People> pedestrian = co_await AddPeople(self, stroll.direction);
    const Ref<PeopleView> view = pedestrian->Require<PeopleView>();
    PeopleViewSystem::SetPeopleSortingOrder(*view, kPedestrianSortingOrder);
    self.pedestrianList.push_back(pedestrian);

    for (const Vec3 point : stroll.points) {
        PeopleViewSystem::PlayMoveAnim(*view);
        // False means that the walk was cut short, so the pedestrian is not touched again.
        if (!co_await PeopleViewSystem::Move(*view, point)) co_return;
    }
    // Leaving the list frees a place for the loop to fill.
    std::erase(self.pedestrianList, pedestrian);
    pedestrian->Dispose();
}

KoTask<Ref<People>> AddPeople(CrowdComponentView& self, bool direction) {
    const DocPedestrian& kind = RandomGenerator::RandomArray(Config().TbPedestrian.DataList());
    const Ref<People> pedestrian = self.AddChild<People>(kind.PeopleId);
    co_await PeopleViewSystem::Load(pedestrian->AddComponent<PeopleView>(), RouteOf(self, direction).at(0));
    co_return pedestrian;
}

Stroll RandomPath(const CrowdComponentView& self) {
    Stroll stroll{.points = {}, .direction = TossCoin()};
    // Both offsets are 1 or -1, so a point at (3, 2) becomes one of (2, 1), (2, 3), (4, 1) and (4,
    // 3). Positions are read once, before the walk begins.
    for (const Handle<SceneObject>& point : RouteOf(self, stroll.direction)) {
        const float up = TossCoin() ? 1 : -1;
        const float right = TossCoin() ? -1 : 1;
        stroll.points.push_back(point->Position() + Vec3{right, up});
    }
    return stroll;
}

}  // namespace CrowdComponentViewSystem
}  // namespace game
