// How a window shows that it has paid: icons fly to the currency bar, to the current world's money sound.
#pragma once

#include "core/util/scene_extensions.h"

namespace game {

class EntityScene;

void ShowMoneyPaid(EntityScene& scene, const SceneObject& from);
void ShowGemsPaid(EntityScene& scene, const SceneObject& from);
// The icons without the sound.
void FlyCoins(EntityScene& scene, const SceneObject& from);
void FlyGems(EntityScene& scene, const SceneObject& from);

}  // namespace game
