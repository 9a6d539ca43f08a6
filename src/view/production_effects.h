// What is seen around a truck's cooking: the words that pop up at each action, and the signs of the two boosts.
#pragma once

#include <array>

#include "view/producer_view.h"

namespace game {

// A component of the ProducerView.
struct ProducerTextViewComponent final : Entity {
    static constexpr engine::Color outlineColor{178 / 255.0f, 53 / 255.0f, 17 / 255.0f, 1};
    static constexpr std::array textPathList{"生产文字1", "生产文字2"};
    static constexpr std::array rareTextPathList{"生产文字稀有1", "生产文字稀有2"};

    Handle<SceneObject> textPoint;
};

namespace ProducerTextViewComponentSystem {

void Load(ProducerTextViewComponent& self, Handle<SceneObject> controls);
// Ends when the word is back in the pool.
KoTask<> Show(ProducerTextViewComponent& self);
KoTask<> PlayTextAnim(Handle<SceneObject> text);

}  // namespace ProducerTextViewComponentSystem

namespace ProducerViewProductionVFXSystem {

// The double-income boost.
KoVoid ShowCrazyForgingVfx(ProducerView& self);
void RemoveCrazyForgingVfx(ProducerView& self);

// The quick-cook boost.
void ShowReduceTimesVfx(const ProducerView& self);
void RemoveReduceTimesVfx(const ProducerView& self);

}  // namespace ProducerViewProductionVFXSystem
}  // namespace game
