#include "engine/application.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>
#include <utility>

#include "engine/assets/assets.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/sdl/device_services.h"
#include "engine/sdl/session_end.h"
#include "engine/sdl/window.h"

namespace engine {
namespace {

// Measures frames, and sleeps away what is left of each.
class FramePacer {
public:
    float BeginFrame() {
        const auto previous = std::exchange(frameStart_, Clock::now());
        return std::chrono::duration<float>(frameStart_ - previous).count();
    }

    // Keeps to a steady beat, but does not hurry to make up for a late frame.
    void EndFrame(int framesPerSecond) {
        const Clock::duration period = Clock::duration(std::chrono::seconds(1)) / std::max(framesPerSecond, 1);
        due_ = std::max(due_ + period, Clock::now());
        std::this_thread::sleep_until(due_);
    }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point frameStart_ = Clock::now();
    Clock::time_point due_ = frameStart_;
};

void RunFrames(Window& window, Engine& engine) {
    FramePacer pacer;
    for (;;) {
        window.PumpEvents(engine);
        if (engine.IsQuitRequested() && window.ConfirmQuit(engine)) return;
        if (!engine.IsFocused()) continue;
        engine.Step(pacer.BeginFrame());
        window.Show(engine);
        pacer.EndFrame(engine.TargetFrameRate());
    }
}

}  // namespace

int RunApplication(const std::string& title, const std::function<void(Engine&)>& start) {
    int status = EXIT_FAILURE;
    Guarded([&] {
        Window window(title);
        Engine engine({.services = DeviceServices(title, window)});
        window.SetIcon(engine.GetAssets().FullPath("icon.png"));
        window.FitScreen(engine);
        start(engine);
        // Even when the display fails, the game gets to save.
        Guarded([&] {
            RunFrames(window, engine);
            status = EXIT_SUCCESS;
        });
        engine.Quit();
        EndWhenWindowIsGone(status);
    });
    return status;
}

}  // namespace engine
