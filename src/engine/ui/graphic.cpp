/*
 * Reads the touch settings, and finds or adds the rectangle when it is first needed.
 */
#include "engine/ui/graphic.h"

#include "engine/assets/fields.h"

namespace engine {

void Graphic::Read(Fields& fields) {
    fields("hits", takesHits);
    fields("hitMargin", hitMargin);
    Renderer::Read(fields);
}

RectTransform& Graphic::GetRect() {
    if (!rect_) rect_ = Object().GetOrAdd<RectTransform>();
    return *rect_;
}

}  // namespace engine
