// The passers-by, who stroll through the street that was opened last and buy nothing.
#pragma once

#include <vector>

#include "core/entity/entity.h"
#include "core/tasks/ko_cancellation_token.h"
#include "core/tasks/ko_task.h"
#include "core/util/scene_extensions.h"

namespace game {

struct People;

// A component of the WorldView. The passers-by are its children.
struct CrowdComponentView final : Entity {
    [[nodiscard]] static int pedestrianMaxCount();

    bool isStart = false;
    KoCancellationToken cancellationToken;  // of the pauses between passers-by
    Handle<SceneObject> templateObjTransform;
    std::vector<std::vector<Handle<SceneObject>>> pathList;  // the way through the street, then the way back
    std::vector<Ref<People>> pedestrianList;
};

namespace CrowdComponentViewSystem {

struct Stroll {
    std::vector<Vec3> points;
    bool direction = false;  // true on the way through
};

// `world` is the world's object.
void Load(CrowdComponentView& self, Handle<SceneObject> world);

// Leaves the crowd stopped while no street is open.
void Start(CrowdComponentView& self);
// Every passer-by vanishes at once.
void Stop(CrowdComponentView& self);
void RefreshPathPosition(CrowdComponentView& self);

// Paced by the device clock, so it runs on while the game's timers are paused.
KoTask<> StartPedestrianLoop(CrowdComponentView& self);
// One passer-by, from appearing to vanishing.
KoTask<> PedestrianMove(CrowdComponentView& self);
KoTask<Ref<People>> AddPeople(CrowdComponentView& self, bool direction);
// One of the two ways, with each point a unit off in both x and y.
[[nodiscard]] Stroll RandomPath(const CrowdComponentView& self);

}  // namespace CrowdComponentViewSystem
}  // namespace game
