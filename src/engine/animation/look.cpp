/*
 * Resolves a visual channel once to the behaviour that holds it, then reads and writes it
 * directly. The field pointer points into that behaviour, so Get and Set check the holder before
 * they touch it.
 */
#include "engine/animation/look.h"

#include "engine/draw/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace engine {
namespace {

float& PartOf(Color& color, Channel channel) {
    if (channel == Channel::Red) return color.r;
    if (channel == Channel::Green) return color.g;
    // Whatever is not a colour part counts as alpha, so Fill must be handled before this is
    // called.
    return channel == Channel::Blue ? color.b : color.a;
}

}  // namespace

LookValue::LookValue(const SceneObject& object, Channel channel) {
    if (channel == Channel::Fill) {
        if (const auto sprite = object.Get<SpriteRenderer>()) {
            holder_ = sprite;
            field_ = &sprite->style.fill;
        } else {
            holder_ = object.Get<Image>();
        }
    } else if (const auto group = object.Get<CanvasGroup>(); group && channel == Channel::Alpha) {
        holder_ = group;
        field_ = &group->alpha;
    } else if (const auto renderer = object.Get<Renderer>()) {
        holder_ = renderer;
        field_ = &PartOf(renderer->color, channel);
    }
}

float LookValue::Get() const {
    if (!holder_) return 0;
    // A holder without a field can only be the Image from the constructor, which is what makes the
    // cast valid.
    return field_ ? *field_ : static_cast<const Image&>(*holder_).FillAmount();
}

void LookValue::Set(float value) const {
    if (!holder_) return;
    if (field_) {
        *field_ = value;
    } else {
        static_cast<Image&>(*holder_).SetFillAmount(value);
    }
}

}  // namespace engine
