// The engine as one object: the scene, the assets and the subsystems, stepped a frame at a time. It needs no
// display; a window, a test or a tool drives it. One exists at a time, and any number may follow one another.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/geometry.h"
#include "engine/handle.h"
#include "engine/services/services.h"
#include "engine/signal.h"

namespace engine {

class Assets;
class BehaviourTypes;
class DrawList;
class EventSystem;
class GlyphCache;
class Input;
class LayoutQueue;
class Physics;
class Scene;
class SceneDrawer;
class SceneObject;
class Tweens;

// The screen is always this wide in layout pixels, and between these heights.
inline constexpr float kLayoutWidth = 1080;
inline constexpr float kMinLayoutHeight = 1920;
inline constexpr float kMaxLayoutHeight = 2520;

inline constexpr float kMaxDeltaTime = 1.0f / 3;

struct EngineOptions {
    std::string assetsFolder;  // When empty, "assets" beside the executable.
    Services services;         // Without a clock, a fresh set of virtual ones.
};

class Engine {
public:
    explicit Engine(EngineOptions options = {});
    // Destroys every scene object first, while all subsystems still work.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Throws when there is none.
    static Engine& Current();
    static bool Exists();

    [[nodiscard]] const Services& GetServices() const { return services_; }
    [[nodiscard]] Tweens& GetTweens() const { return *tweens_; }
    [[nodiscard]] Physics& GetPhysics() const { return *physics_; }
    [[nodiscard]] Scene& GetScene() const { return *scene_; }
    [[nodiscard]] Assets& GetAssets() const { return *assets_; }
    [[nodiscard]] BehaviourTypes& GetBehaviourTypes() const { return *behaviourTypes_; }
    [[nodiscard]] SceneDrawer& GetDrawer() const { return *drawer_; }
    [[nodiscard]] Input& GetInput() const { return *input_; }
    [[nodiscard]] EventSystem& GetEventSystem() const { return *eventSystem_; }
    [[nodiscard]] LayoutQueue& GetLayoutQueue() const { return *layoutQueue_; }
    [[nodiscard]] GlyphCache& GetGlyphs() const { return *glyphs_; }

    // An instance of the template at `path`. Throws a DataError if it is missing or malformed.
    SceneObject& Instantiate(std::string_view path, Handle<SceneObject> parent = nullptr);

    // Runs one frame of that many seconds, at most kMaxDeltaTime.
    void Step(float deltaTime);
    // The first thing that each step calls, before it hands on any input or runs any behaviour.
    Signal<> frameStarted;
    // The picture of the scene as it stands; good until the next call.
    const DrawList& Draw();

    [[nodiscard]] float DeltaTime() const { return deltaTime_; }
    // The sum of all frames' deltas, in seconds.
    [[nodiscard]] double Time() const { return time_; }
    [[nodiscard]] std::int64_t FrameCount() const { return frameCount_; }
    [[nodiscard]] int TargetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }
    [[nodiscard]] bool KeepsScreenAwake() const { return keepsScreenAwake_; }
    void SetKeepsScreenAwake(bool awake) { keepsScreenAwake_ = awake; }

    // In layout pixels, whatever the window's size. Screen points count from the bottom left.
    [[nodiscard]] Vec2 ScreenSize() const { return screenSize_; }
    // Real pixels to a layout pixel.
    [[nodiscard]] float PixelScale() const { return pixelScale_; }
    // Fits the screen into a surface of that many real pixels.
    void SetSurfaceSize(int width, int height);

    // Tells the behaviours, on a real change only: losing focus is focus(false) then pause(true), regaining it
    // pause(false) then focus(true).
    void SetFocused(bool focused);
    [[nodiscard]] bool IsFocused() const { return focused_; }
    // Asks whoever drives the engine to quit after this frame.
    void RequestQuit() { quitRequested_ = true; }
    [[nodiscard]] bool IsQuitRequested() const { return quitRequested_; }
    // Asks the behaviours whether the application may quit now; Quit() follows a yes. One of them may call the quit
    // off, as the player may at a question: the request is then withdrawn, and the application goes on.
    [[nodiscard]] bool ConfirmQuit();
    // Tells the behaviours, once, that the application is quitting. Closing the engine without it is a crash as
    // far as they know.
    void Quit();

private:
    // Made before, and gone after, every member that uses Current().
    struct CurrentScope {
        explicit CurrentScope(Engine& engine);
        ~CurrentScope();
    } current_{*this};

    void SettleInterface();

    float deltaTime_ = 0;
    double time_ = 0;
    std::int64_t frameCount_ = 0;
    int targetFrameRate_ = 60;
    Vec2 screenSize_{kLayoutWidth, kMinLayoutHeight};
    float pixelScale_ = 1;
    bool keepsScreenAwake_ = false;
    bool focused_ = true;
    bool quitRequested_ = false;
    bool hasQuit_ = false;

    Services services_;
    std::unique_ptr<Tweens> tweens_;
    std::unique_ptr<Physics> physics_;
    std::unique_ptr<BehaviourTypes> behaviourTypes_;
    std::unique_ptr<Assets> assets_;
    std::unique_ptr<SceneDrawer> drawer_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<EventSystem> eventSystem_;
    std::unique_ptr<LayoutQueue> layoutQueue_;
    std::unique_ptr<GlyphCache> glyphs_;
    std::unique_ptr<Scene> scene_;
};

}  // namespace engine
