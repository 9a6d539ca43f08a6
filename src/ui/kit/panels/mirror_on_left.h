// `MirrorOnLeft:` in a template mirrors its object while that is left of the town's middle. It keeps the tail of the
// upgrade panel pointing at the truck across the street.
#pragma once

#include "engine/scene/scene_object.h"

namespace game {

class MirrorOnLeft final : public engine::Behaviour {
    void OnLateUpdate(float) override { Object().SetLocalScale({Object().Position().x < 0 ? -1.0f : 1.0f, 1, 1}); }
};

}  // namespace game
