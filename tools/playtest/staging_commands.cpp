// Putting a template on the screen and posing it, to see how it looks.
#include "engine/assets/assets.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "tools/playtest/commands.h"
#include "tools/playtest/objects.h"
#include "tools/playtest/session.h"

namespace playtest {
namespace {

void Spawn(Session& session, const Arguments& arguments) {
    const Object parent = arguments.Has(1) ? RequireAny(arguments[1]) : nullptr;
    engine::SceneObject& object = session.GetEngine().Instantiate(arguments[0], parent);
    const auto canvas = object.Get<engine::Canvas>();
    const bool needsScreen = !parent && object.Get<engine::RectTransform>() && !(canvas && canvas->IsWorldSpace());
    if (needsScreen) object.SetParent(RequireAny("Launcher/OtherRoot"), false);
    session.Step();
}

// A template that is only ever included must still stand alone, with its parameters' defaults.
void CheckTemplates(Session& session, const Arguments& arguments) {
    engine::Engine& engine = session.GetEngine();
    engine::SceneObject& shelf = engine.GetScene().Create("Shelf");
    shelf.SetActive(false);
    for (const std::string& path : engine.GetAssets().TemplatePaths()) {
        if (path.starts_with(arguments.From(0))) engine::Guarded([&] { engine.Instantiate(path, shelf); });
    }
    shelf.Destroy();
}

void Move(Session&, const Arguments& arguments) {
    const Object object = RequireAny(arguments[0]);
    object->SetLocalPosition({float(arguments.Number(1)), float(arguments.Number(2)), object->LocalPosition().z});
}

void SetText(Session&, const Arguments& arguments) {
    const auto text = RequireAny(arguments[0])->GetInChildren<engine::Text>(true);
    if (!text) throw Failure(arguments[0] + " has no text");
    text->SetText(arguments.From(1));
}

}  // namespace

void AddStagingCommands(Commands& commands) {
    commands.Add("spawn TEMPLATE [PARENT]", "makes an instance: a rectangle on the screen, anything else in the world",
                 Spawn);
    commands.Add("templates [PREFIX]", "reports the mistakes in all templates, or those with that prefix",
                 CheckTemplates);
    commands.Add("show PATH", "activates it",
                 [](Session&, const Arguments& arguments) { RequireAny(arguments[0])->SetActive(true); });
    commands.Add("hide PATH", "deactivates it",
                 [](Session&, const Arguments& arguments) { RequireAny(arguments[0])->SetActive(false); });
    commands.Add("move PATH X Y", "sets its local position", Move);
    commands.Add("settext PATH TEXT...", "sets the first text at or below PATH", SetText);
}

}  // namespace playtest
