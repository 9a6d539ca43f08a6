/*
 * Replaces the offline revenue window, testing the parent component's reward only after the hide,
 * so a value of 0 or less leaves no window up.
 */
#include "ui/kit/offline_revenue_view.h"

#include "model/economy/offline_revenue.h"
#include "ui/kit/ui_component.h"

namespace game {

struct UIOfflineRevenue;

KoTask<> OfflineRevenueViewComponentSystem::ShowOfflineRevenue(OfflineRevenueViewComponent& self) {
    Windows().HideWindow<UIOfflineRevenue>();
    if (OfflineRevenueComponentSystem::GetRewardValue(self.RequireParent<OfflineRevenueComponent>()) > 0) {
        co_await Windows().ShowWindow<UIOfflineRevenue>();
    }
}

}  // namespace game
