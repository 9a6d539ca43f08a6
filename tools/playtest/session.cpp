#include "tools/playtest/session.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <utility>

#include <fmt/format.h>

#include "app/behaviours.h"
#include "engine/assets/assets.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/services/disk_file_store.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/scroll_view.h"
#include "tools/playtest/commands.h"
#include "tools/playtest/objects.h"

namespace playtest {
namespace {

namespace fs = std::filesystem;
using engine::Rect;
using engine::Vec2;

constexpr int kDragFrames = 12;
constexpr int kRestFrames = 8;
// Start-up waits a tenth of a second for the upgrade panel to hide.
constexpr double kStartUpSeconds = 0.15;
constexpr int kMostLookDrags = 60;

std::string MakeTemporaryFolder() {
    std::string path = fs::temp_directory_path() / "playtest-XXXXXX";
    if (!mkdtemp(path.data())) throw Failure("cannot make a temporary folder");
    return path;
}

// A point near the middle of the screen where a finger meets the world rather than the interface.
Vec2 OpenGround(const engine::Engine& engine) {
    const Rect screen{{}, engine.ScreenSize()};
    for (const float y : {0.5f, 0.6f, 0.4f, 0.7f, 0.3f}) {
        for (const float x : {0.5f, 0.3f, 0.7f}) {
            if (engine.GetEventSystem().HitsAt(screen.At({x, y})).empty()) return screen.At({x, y});
        }
    }
    throw Failure("the world is covered");
}

}  // namespace

Session::Session(Options options)
    : options_(std::move(options)),
      ownsDataFolder_(options_.dataFolder.empty()),
      logSink_([this](engine::LogLevel level, std::string_view message) { OnLog(level, message); }) {
    if (ownsDataFolder_) options_.dataFolder = MakeTemporaryFolder();
    fs::create_directories(options_.dataFolder);
    if (std::int64_t time = 0; std::ifstream(ClockFile()) >> time) services_.clock->Set(time);
    Start();
}

Session::~Session() {
    Quit();
    std::error_code ignored;
    if (ownsDataFolder_) fs::remove_all(options_.dataFolder, ignored);
}

std::string Session::ClockFile() const { return fs::path(options_.dataFolder) / "playtest-clock.txt"; }

engine::Engine& Session::GetEngine() const {
    if (!engine_) throw Failure("the game is not running");
    return *engine_;
}

void Session::Start() {
    engine::Services services = services_.All();
    services.files = std::make_shared<engine::DiskFileStore>(options_.dataFolder);
    services.randomSeed = options_.seed + starts_++;
    engine_ = std::make_unique<engine::Engine>(engine::EngineOptions{.services = std::move(services)});
    engine_->SetSurfaceSize(surfaceWidth_, surfaceHeight_);
    if (!options_.tablesFolder.empty()) engine_->GetAssets().Redirect("Configs", options_.tablesFolder);
    game::RegisterBehaviours(*engine_);
    engine::Guarded([&] { engine_->Instantiate(options_.bare ? game::kStageTemplate : game::kLauncherTemplate); });
    Step();
    if (!options_.bare) Wait(kStartUpSeconds);
}

void Session::Quit() {
    if (!engine_) return;
    engine_->Quit();
    engine_.reset();
    std::ofstream(ClockFile()) << services_.clock->Now() << '\n';
}

void Session::Step() {
    ++frames_;
    services_.clock->AdvanceSeconds(1.0 / kFramesPerSecond);
    GetEngine().Step(1.0f / kFramesPerSecond);
}

void Session::Wait(double seconds) {
    for (auto frames = std::llround(seconds * kFramesPerSecond); frames > 0; --frames) Step();
}

void Session::Away(double seconds) {
    GetEngine().SetFocused(false);
    services_.clock->AdvanceSeconds(seconds);
    GetEngine().SetFocused(true);
    Step();
}

void Session::QuitFromAway(double seconds) {
    GetEngine().SetFocused(false);
    services_.clock->AdvanceSeconds(seconds);
    Quit();
}

void Session::Restart(double seconds) {
    Quit();
    services_.clock->AdvanceSeconds(seconds);
    Start();
}

void Session::SetSurfaceSize(int width, int height) {
    GetEngine().SetSurfaceSize(surfaceWidth_ = width, surfaceHeight_ = height);
    Step();
}

void Session::Tap(Vec2 point) {
    GetEngine().GetInput().Press(point);
    Step();
    GetEngine().GetInput().Release(point);
    Step();
}

void Session::Tap(const engine::SceneObject& button) {
    if (const std::optional<Vec2> point = ReachablePoint(button)) return Tap(*point);
    const Vec2 middle = ScreenRectOf(button).Center();
    const auto hits = GetEngine().GetEventSystem().HitsAt(middle);
    if (hits.empty()) throw Failure(fmt::format("{} is out of view, at ({}, {})", button.Path(), middle.x, middle.y));
    throw Failure(fmt::format("{} is covered by {}", button.Path(), hits.front().graphic->Object().Path()));
}

void Session::Drag(Vec2 from, Vec2 to) {
    engine::Input& input = GetEngine().GetInput();
    input.Press(from);
    Step();
    for (int frame = 1; frame <= kDragFrames + kRestFrames; ++frame) {
        input.Move(Lerp(from, to, std::min(1.0f, float(frame) / kDragFrames)));
        Step();
    }
    input.Release(to);
    Step();
}

void Session::Look(engine::Handle<engine::SceneObject> object) {
    const auto list = object->GetInParent<engine::ScrollView>();
    const Rect view = list ? ScreenRectOf(list->Object()) : Rect{{}, GetEngine().ScreenSize()};
    const Vec2 reach = view.Size() * 0.2f;
    const Vec2 axes = list ? Vec2{1, 1} : Vec2{0, 1};  // The streets lie above one another.
    for (int drags = 0; drags < kMostLookDrags; ++drags) {
        const Vec2 before = ScreenRectOf(*object).Center();
        const Vec2 way = (view.Center() - before) * axes;
        const Vec2 step{std::clamp(way.x, -reach.x, reach.x), std::clamp(way.y, -reach.y, reach.y)};
        if (step == way) break;
        const Vec2 from = list ? view.Center() : OpenGround(GetEngine());
        Drag(from, from + step);
        Wait(0.5);
        const bool hasReachedTheEnd = Length(ScreenRectOf(*object).Center() - before) < 2;
        if (hasReachedTheEnd) break;
    }
    if (!view.Contains(ScreenRectOf(*object).Center())) throw Failure(object->Path() + " cannot be brought into view");
}

void Session::Execute(std::string_view line) {
    Commands::All().Execute(*this, line);
    FailOnErrors();
}

void Session::Run(std::istream& script, std::string_view name) {
    int number = 0;
    try {
        FailOnErrors();
        for (std::string line; std::getline(script, line);) {
            ++number;
            Execute(line);
        }
    } catch (const std::exception& error) {
        // What the game logged on the way is often the cause.
        errors_.emplace_back(error.what());
        throw Failure(fmt::format("{}:{}: {}", name, number, fmt::join(TakeErrors(), "\n  ")));
    }
}

void Session::OnLog(engine::LogLevel level, std::string_view message) {
    if (level == engine::LogLevel::Warning) fmt::print(stderr, "warning: {}\n", message);
    // An error in an update comes again every frame.
    if (level == engine::LogLevel::Error && !std::ranges::count(errors_, message)) errors_.emplace_back(message);
}

std::vector<std::string> Session::TakeErrors() { return std::exchange(errors_, {}); }

void Session::FailOnErrors() {
    if (!errors_.empty()) throw Failure(fmt::format("the game logged: {}", fmt::join(TakeErrors(), "\n  ")));
}

}  // namespace playtest
