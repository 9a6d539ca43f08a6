/*
 * Connects buttons to asynchronous routines and loads sprites by key from the root scene's
 * resources.
 */
#include "ui/kit/controls.h"

#include "core/assets/resources_component.h"
#include "core/root.h"

namespace game {

void UIWidgetHelper::AddListenerAsync(Button& button, std::function<KoTask<>()> action) {
    button.onClick.Clear();
    // The listener owns the action, so it outlives this call.
    button.onClick.Add([action = std::move(action)] { action().Coroutine(); });
}

void UIWidgetHelper::SetSprite(Image& image, std::string_view key) {
    image.sprite = ResourcesComponentSystem::Load<engine::Sprite>(Root::Scene().Require<ResourcesComponent>(), key);
}

}  // namespace game
