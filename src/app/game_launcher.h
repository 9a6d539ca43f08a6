// The launcher of the real game.
#pragma once

#include "app/type_list.h"
#include "core/launcher.h"

namespace game {

class GameLauncher final : public Launcher {
    void ListTypes(TypeList& types) const override { ListGameTypes(types); }
};

}  // namespace game
