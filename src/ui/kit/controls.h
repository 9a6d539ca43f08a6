// The engine's interface controls under their short names, for views to bind.
#pragma once

#include <functional>

#include "core/tasks/ko_task.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/kit/bound_view.h"

namespace game {

using engine::Button;
using engine::Image;
using engine::RectTransform;
using engine::Text;

// A listener that runs one of an entity's operations, for as long as the entity lives:
//   ESMoneyBtnSystem::AddListener(*view.ESMoneyBtn, Calling(OnUpgrade, self));
template <class T, class Result>
[[nodiscard]] std::function<void()> Calling(Result (*operation)(T&), T& entity) {
    return [operation, target = Ref<T>(entity)] {
        if (target) operation(*target);
    };
}

namespace UIWidgetHelper {

// Replaces the button's listeners with one that starts the routine and does not wait for it.
void AddListenerAsync(Button& button, std::function<KoTask<>()> action);

// Shows the sprite of that asset key. Throws for a key that names nothing.
void SetSprite(Image& image, std::string_view key);

}  // namespace UIWidgetHelper

}  // namespace game
