// What a player and the world around the game can do.
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "tools/playtest/commands.h"
#include "tools/playtest/objects.h"
#include "tools/playtest/session.h"

namespace playtest {
namespace {

engine::Vec2 PointAt(const Arguments& arguments, std::size_t index) {
    return {float(arguments.Number(index)), float(arguments.Number(index + 1))};
}

engine::AdSupply SupplyNamed(const std::string& name) {
    if (name == "ready") return engine::AdSupply::Ready;
    if (name == "none") return engine::AdSupply::None;
    if (name == "fail") return engine::AdSupply::Fail;
    throw Failure("'" + name + "' is not ready, none or fail");
}

void SetScreen(Session& session, const Arguments& arguments) {
    const engine::Vec2 size = PointAt(arguments, 0);
    if (!engine::Rect{{16, 16}, {8192, 8192}}.Contains(size)) throw Failure("no screen has that size");
    session.SetSurfaceSize(int(size.x), int(size.y));
}

bool CanTap(const std::string& path) {
    const Object shown = FindShown(path);
    const auto button = shown ? shown->GetInChildren<engine::Button>() : nullptr;
    return button && ReachablePoint(button->Object());
}

void Await(Session& session, const Arguments& arguments) {
    constexpr double kGlanceSeconds = 0.1;
    const double deadline = session.Seconds() + arguments.Number(1);
    while (!CanTap(arguments[0])) {
        if (session.Seconds() >= deadline) throw Failure(arguments[0] + " did not come within reach");
        session.Wait(kGlanceSeconds);
    }
}

void TapTimes(Session& session, const Arguments& arguments) {
    for (int tap = 0; tap < (arguments.Has(1) ? arguments.Number(1) : 1); ++tap) {
        session.Tap(*RequireButton(arguments[0]));
    }
}

void AwayOrQuit(Session& session, const Arguments& arguments) {
    if (!arguments.Has(1)) return session.Away(arguments.Number(0));
    if (arguments[1] != "restart") throw Failure("'" + arguments[1] + "' is not restart");
    session.QuitFromAway(arguments.Number(0));
    session.Start();
}

}  // namespace

void AddPlayerCommands(Commands& commands) {
    commands.Add("wait S", "runs S seconds of frames",
                 [](Session& session, const Arguments& arguments) { session.Wait(arguments.Number(0)); });
    commands.Add("tap PATH [N]", "taps the first shown button at or below PATH, once or N times", TapTimes);
    commands.Add("await PATH S", "waits until that button can be tapped, and fails after S seconds", Await);
    commands.Add("tapat X Y", "taps a point, in layout pixels from the bottom left",
                 [](Session& session, const Arguments& arguments) { session.Tap(PointAt(arguments, 0)); });
    commands.Add("drag X1 Y1 X2 Y2", "drags from one point to another",
                 [](Session& session, const Arguments& arguments) {
                     session.Drag(PointAt(arguments, 0), PointAt(arguments, 2));
                 });
    commands.Add("look PATH", "drags the world, or the list it is in, until PATH is in view",
                 [](Session& session, const Arguments& arguments) { session.Look(RequireShown(arguments[0])); });
    commands.Add("type TEXT...", "types into the selected field", [](Session& session, const Arguments& arguments) {
        session.GetEngine().GetInput().Type(arguments.From(0));
        session.Step();
    });
    commands.Add("away S [restart]", "loses focus, and regains it S seconds later, or then quits and starts again",
                 AwayOrQuit);
    commands.Add("restart [S]", "quits, and starts again S seconds later",
                 [](Session& session, const Arguments& arguments) {
                     session.Restart(arguments.Has(0) ? arguments.Number(0) : 0);
                 });
    commands.Add("ads ready|none|fail", "sets what the advertising service does next",
                 [](Session& session, const Arguments& arguments) {
                     session.Services().advertisements->SetSupply(SupplyNamed(arguments[0]));
                 });
    commands.Add("screen W H", "resizes the window, in real pixels", SetScreen);
}

}  // namespace playtest
