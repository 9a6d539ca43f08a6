/*
 * Builds the subsystems, runs them in a fixed order each frame and takes them down again. Step()
 * advances the time, delivers input, updates the physics, scene, tweens and advertisements, then
 * settles the interface and frees destroyed objects. Draw() settles the interface once more, so
 * that changes made since the last step are in the picture.
 */
#include "engine/engine.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <utility>

#include "engine/animation/tweens.h"
#include "engine/assets/assets.h"
#include "engine/assets/behaviour_types.h"
#include "engine/draw/scene_drawer.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"
#include "engine/services/virtual_services.h"
#include "engine/text/glyph_cache.h"
#include "engine/ui/event_system.h"
#include "engine/ui/layout_group.h"

namespace engine {
namespace {

Engine* currentEngine = nullptr;

// Follows the link to the running program, so the working directory does not matter: /opt/game/run
// gives /opt/game/assets.
std::string FolderBesideExecutable() {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename("assets");
}

}  // namespace

Engine::CurrentScope::CurrentScope(Engine& engine) {
    // Throwing in this constructor means its destructor never runs, so a refused second engine
    // leaves the first one current.
    if (currentEngine) throw std::logic_error("an engine is already running");
    currentEngine = &engine;
}

Engine::CurrentScope::~CurrentScope() { currentEngine = nullptr; }

Engine::Engine(EngineOptions options) {
    if (options.assetsFolder.empty()) options.assetsFolder = FolderBesideExecutable();
    // The clock alone decides: without one, any other services passed in are replaced too.
    services_ = options.services.clock ? options.services : VirtualServices{}.All();
    tweens_ = std::make_unique<Tweens>();
    physics_ = std::make_unique<Physics>();
    behaviourTypes_ = std::make_unique<BehaviourTypes>();
    RegisterBuiltInBehaviours(*behaviourTypes_);
    assets_ = std::make_unique<Assets>(options.assetsFolder, *behaviourTypes_);
    drawer_ = std::make_unique<SceneDrawer>();
    input_ = std::make_unique<Input>();
    eventSystem_ = std::make_unique<EventSystem>();
    layoutQueue_ = std::make_unique<LayoutQueue>();
    glyphs_ = std::make_unique<GlyphCache>(*assets_);
    scene_ = std::make_unique<Scene>();
}

Engine::~Engine() {
    services_.advertisements->Disconnect();
    scene_->DestroyAll();
    // Cleared after the objects, so that tweens started during their destruction go as well.
    tweens_->Clear();
}

Engine& Engine::Current() {
    if (!currentEngine) throw std::logic_error("no engine is running");
    return *currentEngine;
}

bool Engine::Exists() { return currentEngine != nullptr; }

SceneObject& Engine::Instantiate(std::string_view path, Handle<SceneObject> parent) {
    return scene_->Instantiate(assets_->Get<Template>(path), parent);
}

void Engine::Step(float deltaTime) {
    // A NaN fails the comparison and counts as 0, like a negative delta. A stall of 2 seconds
    // advances the game by a third of a second.
    deltaTime_ = deltaTime > 0 ? std::min(deltaTime, kMaxDeltaTime) : 0;
    time_ += deltaTime_;
    ++frameCount_;

    frameStarted.Emit();
    input_->Dispatch(*eventSystem_);
    physics_->Update(deltaTime_);
    scene_->Update(deltaTime_);
    tweens_->Update(deltaTime_);
    services_.advertisements->Update();

    scene_->LateUpdate(deltaTime_);

    SettleInterface();
    // Comes last, so that pointers taken from handles stay good throughout the frame.
    scene_->FreeDestroyed();
}

const DrawList& Engine::Draw() {
    SettleInterface();
    return drawer_->Draw(*this);
}

void Engine::SettleInterface() {
    eventSystem_->FitScreenCanvases();
    layoutQueue_->Flush();
}

void Engine::SetSurfaceSize(int width, int height) {
    if (width <= 0 || height <= 0) return;
    // The tighter side decides. A surface of 1080 by 2400 gives min(1, 1.25) = 1 and a height of
    // 2400; one of 1440 by 1920 gives min(1.33, 1) = 1, with width to spare.
    pixelScale_ = std::min(float(width) / kLayoutWidth, float(height) / kMinLayoutHeight);
    screenSize_.y = std::clamp(float(height) / pixelScale_, kMinLayoutHeight, kMaxLayoutHeight);
}

void Engine::SetFocused(bool focused) {
    if (std::exchange(focused_, focused) == focused) return;
    // This only queues the cancel; the fingers are lifted when the next Step() dispatches input.
    if (!focused) input_->CancelAll();
    if (focused) scene_->NotifyPause(false);
    scene_->NotifyFocus(focused);
    if (!focused) scene_->NotifyPause(true);
}

bool Engine::ConfirmQuit() {
    if (hasQuit_ || scene_->AskToQuit()) return true;
    quitRequested_ = false;
    return false;
}

void Engine::Quit() {
    // The flag is set before the behaviours hear of it, so one that calls Quit() in response does
    // not start a second round.
    if (!std::exchange(hasQuit_, true)) scene_->NotifyQuit();
}

}  // namespace engine
