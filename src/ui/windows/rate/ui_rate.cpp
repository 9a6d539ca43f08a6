/*
 * Handles both answers to the rating prompt: each sets hasRate on the player and hides the window,
 * and Yes calls ShowRate in between.
 */
#include "ui/windows/rate/ui_rate.h"

#include "features/ads/ad_component.h"
#include "features/ads/ad_view.h"
#include "model/player/player_info.h"

namespace game {
namespace UIRateSystem {

void RegisterUIEvent(UIRate& self) {
    self.View().E_YesButton->onClick.Add(Calling(OnYes, self));
    self.View().E_NoButton->onClick.Add(Calling(OnNo, self));
}

void OnYes(UIRate& self) {
    PlayerOf(self).hasRate = true;
    AdViewComponentSystem::ShowRate(AdsOf(self).Require<AdViewComponent>());
    OnClose(self);
}

void OnNo(UIRate& self) {
    // Refusing sets the flag too, so hasRate means that the player has answered, not that they
    // agreed.
    PlayerOf(self).hasRate = true;
    OnClose(self);
}

void OnClose(UIRate&) { Windows().HideWindow<UIRate>(); }

}  // namespace UIRateSystem

IAUIEventHandler UIRateEventHandler() {
    return WindowHandler<UIRate>{.registerUIEvent = UIRateSystem::RegisterUIEvent};
}

}  // namespace game
