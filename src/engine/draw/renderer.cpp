#include "engine/draw/renderer.h"

#include "engine/assets/fields.h"

namespace engine {

void Renderer::Read(Fields& fields) {
    fields("color", color);
    fields("order", sortingOrder);
}

void SortingGroup::Read(Fields& fields) { fields("order", sortingOrder); }

}  // namespace engine
