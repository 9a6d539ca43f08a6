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

void Root::Dispose() {
    // First, while the tree is whole, and once however often the save is tried. A failure to settle must not cost the
    // save.
    if (const auto* save = EntityEventSystem::Find<SaveHooks>()) {
        if (save->settleBeforeQuit) LogPrinter::Guard([&] { save->settleBeforeQuit(*scene_); });
        save->saveAtQuit();
    }
    scene_->Dispose();
}

}  // namespace game
