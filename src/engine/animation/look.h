// Finds the behaviour that holds an object's colour, opacity or fill, for animations to change.
#pragma once

#include "engine/animation/clip.h"
#include "engine/scene/behaviour.h"

namespace engine {

// One number of a behaviour. Does nothing, and reads as 0, once the behaviour is gone.
class LookValue {
public:
    LookValue() = default;
    // For the channels from Red to Fill. Empty when the object has nothing of the kind. Alpha is that of its canvas
    // group if it has one, else of its renderer.
    LookValue(const SceneObject& object, Channel channel);

    explicit operator bool() const { return static_cast<bool>(holder_); }
    [[nodiscard]] float Get() const;
    void Set(float value) const;

private:
    Handle<Behaviour> holder_;
    float* field_ = nullptr;  // In the holder; null for an image's fill, which is not a plain field.
};

}  // namespace engine
