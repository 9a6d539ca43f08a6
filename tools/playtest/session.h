// The real game with no display, on a virtual clock, played as a player would. Scripts and tests drive it.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/services/virtual_services.h"

namespace playtest {

// Something asked of the game cannot be done, or is not so.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Options {
    std::string dataFolder;    // When empty, a fresh one that goes with the session.
    std::string tablesFolder;  // Compiled tables to play with in place of the packaged ones.
    std::uint32_t seed = 1;
    bool bare = false;  // Only the cameras and the canvas, with no game.
};

class Session {
public:
    static constexpr int kFramesPerSecond = 60;

    // Starts the game and runs it to the end of its start-up.
    explicit Session(Options options = {});
    // Quits it, unless that has been done.
    ~Session();

    // Runs one line of a script. Throws when the command fails or the game logs an error.
    void Execute(std::string_view line);
    // Runs every line, and adds `name` and the line's number to what is thrown.
    void Run(std::istream& script, std::string_view name);

    // Time

    void Step();
    void Wait(double seconds);
    void Away(double seconds);
    // Loses focus, and quits that much later without regaining it.
    void QuitFromAway(double seconds);
    void Restart(double seconds);
    // The two halves of a restart, for doing something to the data folder in between.
    void Quit();
    void Start();

    // Fingers. Points are layout pixels from the bottom left.

    void Tap(engine::Vec2 point);
    // Taps a button through the real hit test. Fails when it is off screen or covered.
    void Tap(const engine::SceneObject& button);
    // The finger rests before it lifts, so nothing is left coasting.
    void Drag(engine::Vec2 from, engine::Vec2 to);
    // Drags the list that holds the object, or else the world, until the object is well in view.
    void Look(engine::Handle<engine::SceneObject> object);

    void SetSurfaceSize(int width, int height);

    // Fails while the game is not running.
    [[nodiscard]] engine::Engine& GetEngine() const;
    // Its file store is not used: the game has the data folder.
    [[nodiscard]] engine::VirtualServices& Services() { return services_; }
    [[nodiscard]] const std::string& DataFolder() const { return options_.dataFolder; }
    // Of frames run, over all starts.
    [[nodiscard]] double Seconds() const { return double(frames_) / kFramesPerSecond; }

    // The errors that the game has logged since the last call of either.
    std::vector<std::string> TakeErrors();
    void FailOnErrors();

private:
    void OnLog(engine::LogLevel level, std::string_view message);
    [[nodiscard]] std::string ClockFile() const;

    Options options_;
    bool ownsDataFolder_;
    engine::VirtualServices services_;
    std::vector<std::string> errors_;
    engine::ScopedLogSink logSink_;
    std::int64_t frames_ = 0;
    std::uint32_t starts_ = 0;
    int surfaceWidth_ = engine::kLayoutWidth;
    int surfaceHeight_ = engine::kMinLayoutHeight;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace playtest
