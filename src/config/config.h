// How game code reaches the tables: `Config().TbProducer.Get(id).MaxLevel`, `Config().TbCommonConfig.OriginMoney`.
#pragma once

#include "config/tables.h"

namespace game {

// The tables of the running game. Throws when they have not been loaded.
[[nodiscard]] const Tables& Config();

}  // namespace game
