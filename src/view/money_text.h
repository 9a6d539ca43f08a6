// The sum that rises from a customer who pays.
#pragma once

#include "core/entity/entity.h"
#include "core/tasks/ko_cancellation_token.h"
#include "core/tasks/ko_task.h"
#include "core/util/scene_extensions.h"

namespace game {

// Ends when the text is back in the pool, which is at once when the token is cancelled.
KoTask<> ShowMoneyText(EntityScene& scene, Vec3 position, double sum, KoCancellationToken token);

}  // namespace game
