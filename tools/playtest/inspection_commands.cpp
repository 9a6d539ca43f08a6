// Seeing what is on the screen, and asserting it.
#include <algorithm>

#include <fmt/format.h>

#include "engine/draw/draw_list.h"
#include "engine/draw/rasterizer.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "tools/playtest/commands.h"
#include "tools/playtest/objects.h"
#include "tools/playtest/session.h"

namespace playtest {
namespace {

// Prints an object and then its children, two blanks deeper each time. An inactive object ends the
// descent, so nothing below it is printed.
void PrintObject(const engine::SceneObject& object, int depth) {
    if (!object.IsActiveInHierarchy()) return;
    const auto text = object.Get<engine::Text>();
    // The empty string is padded to the width that follows, so depth 2 gives four blanks.
    fmt::print("{:{}}{}{}{}\n", "", depth * 2, object.Name(), object.Get<engine::Button>() ? " [button]" : "",
               text ? " \"" + text->GetText() + '"' : "");
    for (const auto& child : object.Children()) PrintObject(*child, depth + 1);
}

void PrintTree(Session& session, const Arguments& arguments) {
    if (arguments.Has(0)) return PrintObject(*RequireShown(arguments[0]), 0);
    for (const auto& object : session.GetEngine().GetScene().TopLevel()) PrintObject(*object, 0);
}

void ExpectText(Session&, const Arguments& arguments) {
    const std::vector<std::string> texts = ShownTexts(*RequireShown(arguments[0]));
    // One text must equal the whole expectation, not merely contain it. The words are joined
    // again, so `expect UI_Main Level 3` looks for "Level 3"; double quotes are needed to keep a
    // run of several blanks.
    if (std::ranges::count(texts, arguments.From(1))) return;
    throw Failure(
        fmt::format(R"({} shows "{}", not "{}")", arguments[0], fmt::join(texts, R"(", ")"), arguments.From(1)));
}

void ExpectHidden(Session&, const Arguments& arguments) {
    // PATH may match loosely, so the failure names the full path of the object found.
    if (const Object shown = FindShown(arguments[0])) throw Failure(shown->Path() + " is shown");
}

void SaveShot(Session& session, const Arguments& arguments) {
    engine::Picture picture;
    // Draws the scene afresh and turns the list into pixels in memory, so the picture shows the
    // state at this command.
    Rasterize(session.GetEngine().Draw(), picture);
    SavePng(picture, arguments[0]);
}

void PrintDrawCost(Session& session, const Arguments&) {
    const engine::DrawList& list = session.GetEngine().Draw();
    fmt::print("{} draw calls, {} quads\n", list.Batches().size(), list.Quads().size());
}

}  // namespace

void AddInspectionCommands(Commands& commands) {
    // The object itself is not needed: RequireShown throws when nothing is shown, and that is the
    // whole check.
    commands.Add("shown PATH", "fails unless it is shown",
                 [](Session&, const Arguments& arguments) { RequireShown(arguments[0]); });
    commands.Add("hidden PATH", "fails if it is shown", ExpectHidden);
    commands.Add("expect PATH TEXT...", "fails unless a text at or below PATH reads TEXT, icons aside", ExpectText);
    commands.Add("tree [PATH]", "prints the shown objects with their texts", PrintTree);
    commands.Add("shot FILE.png", "saves the screen", SaveShot);
    commands.Add("draws", "prints what the screen costs to draw", PrintDrawCost);
}

}  // namespace playtest
