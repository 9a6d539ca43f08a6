#include "engine/draw/renderer.h"

#include "engine/assets/fields.h"

namespace engine {

void Renderer::Read(Fields& fields) {
    fields("color", color);
    fields("order", sortingOrder);
}

void Renderer::SetFloat(std::string_view name, float value) {
    for (auto& [known, stored] : properties_) {
        if (known != name) continue;
        stored = value;
        return;
    }
    properties_.emplace_back(name, value);
}

float Renderer::GetFloat(std::string_view name) const {
    for (const auto& [known, value] : properties_) {
        if (known == name) return value;
    }
    return 0;
}

void SortingGroup::Read(Fields& fields) { fields("order", sortingOrder); }

}  // namespace engine
