/*
 * Ties the names written in templates to the C++ behaviour classes, in the type table of the
 * engine it is given.
 */
#include "app/behaviours.h"

#include "app/game_launcher.h"
#include "client/behaviours.h"
#include "engine/assets/behaviour_types.h"
#include "engine/engine.h"
#include "ui/kit/loop_vertical_scroll_view.h"
#include "ui/kit/panels/mirror_on_left.h"
#include "ui/kit/ui_button.h"
#include "view/game_debug_console.h"
#include "view/gift_body.h"

namespace game {

// main calls this before it instantiates the launcher template, which needs the names.
void RegisterBehaviours(engine::Engine& engine) {
    engine::BehaviourTypes& types = engine.GetBehaviourTypes();
    types.Register<GameLauncher>("Launcher");
    RegisterClientBehaviours(types);
    types.Register<GiftBody>("GiftBody");
    types.Register<GameDebugConsole>("GameDebugConsole");
    types.Register<MirrorOnLeft>("MirrorOnLeft");
    types.Register<LoopVerticalScrollView>("LoopList");
    // The name need not be the class's: templates say LongPressButton for a UIButton.
    types.Register<UIButton>("LongPressButton");
}

}  // namespace game
