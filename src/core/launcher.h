// The entry of the game: the behaviour of the start scene that brings the framework up and hands it the frames.
#pragma once

#include "core/assets/resources_component.h"
#include "core/events/type_list.h"
#include "core/game.h"
#include "engine/scene/behaviour.h"
#include "engine/signal.h"

namespace game {

// Published once the root scene stands. Its handler is the start-up sequence.
struct CodeLoadCompleteEvent {};

class Launcher : public engine::Behaviour {
public:
    void Read(engine::Fields& fields) override;

    // The roots of the window layers.
    Handle<SceneObject> uiUnderRoot;
    Handle<SceneObject> uiNormalRoot;
    Handle<SceneObject> uiFixedRoot;
    Handle<SceneObject> uiPopupRoot;
    Handle<SceneObject> uiOtherRoot;
    Handle<ResourcesReferenceContainer> resourcesReferenceContainer;

private:
    // The game to run: app/ lists the real one, a test its own.
    virtual void ListTypes(TypeList& types) const = 0;

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate(float /*deltaTime*/) override { Game::Update(); }
    void OnLateUpdate(float /*deltaTime*/) override { Game::LateUpdate(); }
    void OnApplicationFocus(bool focused) override { Game::Focus(focused); }
    void OnApplicationPause(bool paused) override { Game::Pause(paused); }
    bool OnApplicationWantsToQuit() override { return Game::WantsToQuit(); }
    void OnApplicationQuit() override { Game::Close(); }
    void OnDestroy() override;

    engine::ListenerId frameStarted_{};
};

class CodeLoader final : public Singleton<CodeLoader> {
public:
    static void Start(TypeList types);
    static KoTask<> StartAsync();
};

// The launcher's place in the engine's scene.
struct GlobalComponent final : Entity, HasInstance<GlobalComponent> {
    void Awake();

    Handle<SceneObject> Trans;
    Handle<Launcher> Global;
};

}  // namespace game
