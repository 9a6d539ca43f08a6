#include "ui/kit/controls.h"

namespace game {

void UIWidgetHelper::AddListenerAsync(Button& button, std::function<KoTask<>()> action) {
    button.onClick.Clear();
    button.onClick.Add([action = std::move(action)] { action().Coroutine(); });
}

}  // namespace game
