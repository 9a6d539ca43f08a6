// The names by which templates know the client's behaviours. Each is described in content/templates/README.md.
#pragma once

namespace engine {
class BehaviourTypes;
}

namespace game {

void RegisterClientBehaviours(engine::BehaviourTypes& types);

}  // namespace game
