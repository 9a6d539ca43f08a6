// An application whose only button, in the top right corner, quits it: what the window tests aim a real mouse at.
#include "engine/application.h"
#include "engine/assets/assets.h"
#include "engine/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"

int main() {
    return engine::RunApplication("One Button", [](engine::Engine& engine) {
        engine.GetAssets().DefineTemplate("scene", R"(
+Camera: {Camera: {layers: UI}}
+Canvas:
  Canvas: screen
  +Quit: {anchor: top-right, pivot: top-right, size: 100, Image: white, Button: }
)");
        engine.Instantiate("scene").GetInChildren<engine::Button>()->onClick.Add([&] { engine.RequestQuit(); });
    });
}
