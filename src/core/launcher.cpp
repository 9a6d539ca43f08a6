#include "core/launcher.h"

#include "core/entity/id_generator.h"
#include "core/events/entity_event_system.h"
#include "core/root.h"
#include "core/time/timer_component.h"
#include "core/util/object_pool.h"
#include "core/util/random_generator.h"
#include "engine/assets/fields.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"

namespace game {

void Launcher::Read(engine::Fields& fields) {
    fields("uiUnderRoot", uiUnderRoot);
    fields("uiNormalRoot", uiNormalRoot);
    fields("uiFixedRoot", uiFixedRoot);
    fields("uiPopupRoot", uiPopupRoot);
    fields("uiOtherRoot", uiOtherRoot);
}

// The engine hands on input before it updates any behaviour, and a tap's handler must see the frame's own time: the
// frame is started from the engine's own start of the step.
void Launcher::OnCreate() {
    KeepAcrossScenes(Object());
    resourcesReferenceContainer = Object().GetOrAdd<ResourcesReferenceContainer>();
    frameStarted_ = engine::Engine::Current().frameStarted.Add(Game::StartFrame);
}

void Launcher::OnDestroy() {
    engine::Engine::Current().frameStarted.Remove(frameStarted_);
    Game::Release();
}

// Each singleton needs those before it. The frame time is stamped first in each frame, then the entities and the
// timers update in this order.
void Launcher::OnStart() {
    RandomGenerator::Seed(engine::Engine::Current().GetServices().randomSeed);
    Game::AddSingleton<TimeInfo>();
    Game::AddSingleton<ObjectPool>();
    Game::AddSingleton<IdGenerator>();
    Game::AddSingleton<EntityEventSystem>();
    Game::AddSingleton<TimerComponent>();
    Game::AddSingleton<CodeLoader>();

    TypeList types;
    ListTypes(types);
    CodeLoader::Start(std::move(types));
}

void CodeLoader::Start(TypeList types) {
    EntityEventSystem::Instance().AddTypes(std::move(types));
    StartAsync().Coroutine();
}

KoTask<> CodeLoader::StartAsync() {
    Game::AddSingleton<Root>();
    co_await EntityEventSystem::PublishAsync(Root::Scene(), CodeLoadCompleteEvent{});
}

void GlobalComponent::Awake() {
    SetInstance();
    Trans = engine::Engine::Current().GetScene().Find("Launcher");
    Global = Trans->Get<Launcher>();
}

}  // namespace game
