// The names by which templates know the engine's behaviours. Each is described in content/templates/README.md.
#include "engine/assets/behaviour_types.h"
#include "engine/draw/camera.h"
#include "engine/draw/sprite_renderer.h"

namespace engine {

void RegisterBuiltInBehaviours(BehaviourTypes& types) {
    types.Register<Camera>("Camera");
    types.Register<SortingGroup>("SortingGroup");
    types.Register<SpriteRenderer>("Sprite");
}

}  // namespace engine
