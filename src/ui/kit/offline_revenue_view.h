// Offers what the trucks earned while the player was away.
#pragma once

#include "core/entity/entity.h"
#include "core/tasks/ko_task.h"

namespace game {

// A component of the scene's OfflineRevenueComponent.
struct OfflineRevenueViewComponent final : Entity {};

namespace OfflineRevenueViewComponentSystem {

// Hides an offer that is still up, and shows a new one when there is anything to collect.
KoTask<> ShowOfflineRevenue(OfflineRevenueViewComponent& self);

}  // namespace OfflineRevenueViewComponentSystem
}  // namespace game
