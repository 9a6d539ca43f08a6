/*
 * Binds behaviour classes to the type names that templates use, in the engine's registry.
 */
#include "client/behaviours.h"

#include "client/game_object_links.h"
#include "client/rich_text_helper.h"
#include "client/set_atlas_uvs.h"
#include "client/show_income_text.h"
#include "client/sprite_ghost.h"
#include "client/touch_move.h"
#include "client/trigger_behaviours.h"
#include "engine/assets/behaviour_types.h"

namespace game {

// The strings are a contract with the authored templates: changing one breaks the templates that
// use it. Class names are free to differ, as "EntityId" does for GameObjectEntityIdComponent.
void RegisterClientBehaviours(engine::BehaviourTypes& types) {
    types.Register<Conveyor2D>("Conveyor2D");
    types.Register<GameObjectEntityIdComponent>("EntityId");
    types.Register<L10NTextBehaviour>("L10N");
    types.Register<SetAtlasUvs>("SetAtlasUvs");
    types.Register<ShowIncomeText>("ShowIncomeText");
    types.Register<SpriteGhost>("SpriteGhost");
    types.Register<SpriteGhostTail>("SpriteGhostTail");
    types.Register<TouchMove>("TouchMove");
    types.Register<TriggerEnter2DBehaviour>("TriggerEnter2D");
}

}  // namespace game
