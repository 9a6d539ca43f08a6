/*
 * Makes a click hide the window whose id was stored last; the id is read at the click, so the
 * listener is added just once.
 */
#include "ui/kit/widgets/close_buttons.h"

#include "ui/kit/ui_component.h"

namespace game {

void CloseButtonSystem::RegisterUIEvent(CloseButton& self) { AddListener(self, Calling(OnClose, self)); }

void CloseButtonSystem::ShowWindow(CloseButton& self, Entity* context) {
    // Any other context leaves the earlier id in place.
    if (const auto* window = dynamic_cast<UIWindow*>(context)) self.windowId = window->WindowId;
}

void CloseButtonSystem::OnClose(CloseButton& self) { Windows().HideWindow(self.windowId); }

}  // namespace game
