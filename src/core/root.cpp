#include "core/root.h"

#include <stdexcept>

#include <fmt/core.h>

#include "core/assets/game_object_pool_container.h"
#include "core/assets/resources_component.h"
#include "core/events/entity_event_system.h"
#include "core/events/object_wait.h"
#include "core/launcher.h"

namespace game {
namespace {

void SaveImmediate() {
    if (const auto* save = EntityEventSystem::Find<SaveHooks>()) save->saveImmediate();
}

}  // namespace

void Root::Add(Entity& entity) {
    if (!allEntities_.emplace(entity.InstanceId(), &entity).second) {
        throw std::logic_error(fmt::format("instance id {} is already registered", entity.InstanceId()));
    }
}

Entity* Root::Get(std::int64_t instanceId) const {
    const auto found = allEntities_.find(instanceId);
    return found == allEntities_.end() ? nullptr : found->second;
}

void Root::Awake() {
    scene_ = EntitySceneFactory::CreateScene("RootScene");
    const auto& global = scene_->AddComponent<GlobalComponent>();
    ResourcesComponentSystem::Init(scene_->AddComponent<ResourcesComponent>(),
                                   global.Global->resourcesReferenceContainer);
    scene_->AddComponent<ObjectWait>();
    scene_->AddComponent<GameObjectPoolContainer>();
    if (const auto* save = EntityEventSystem::Find<SaveHooks>()) save->addSaveIO(*scene_);
}

void Root::Focus(bool hasFocus) {
    EntityEventSystem::Publish(*scene_, AppFocusEvent{hasFocus});
    if (!hasFocus) SaveImmediate();
}

void Root::Pause(bool pauseStatus) { EntityEventSystem::Publish(*scene_, AppPauseEvent{pauseStatus}); }

// A quit that its driver confirms, as the window's frame loop does for every quit it hears, saves first, and the player
// may call it off at the question. One past the point of asking, a tool's or one after a failure of the frame loop,
// saves as the tree is taken down.
bool Root::WantsToQuit() { return isLastSaveDone_ || SaveForQuit(true); }

void Root::Dispose() {
    if (!isLastSaveDone_) (void)SaveForQuit(false);
    scene_->Dispose();
}

// While the tree is whole, and settled once however often the save is tried. A failure to settle must not cost the
// save, and a failure of the save, passed on, ends the quit's saving all the same.
bool Root::SaveForQuit(bool canBeCalledOff) {
    const auto* save = EntityEventSystem::Find<SaveHooks>();
    isLastSaveDone_ = true;
    if (!save) return true;
    if (save->settleBeforeQuit) LogPrinter::Guard([&] { save->settleBeforeQuit(*scene_); });
    if (save->saveAtQuit(canBeCalledOff)) return true;
    isLastSaveDone_ = false;
    if (save->playOn) LogPrinter::Guard([&] { save->playOn(*scene_); });
    return false;
}

}  // namespace game
