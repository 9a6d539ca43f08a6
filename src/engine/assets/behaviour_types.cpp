/*
 * Keeps the registered behaviours in a list that is searched from the front, by unique name or by
 * object key.
 */
#include "engine/assets/behaviour_types.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

void BehaviourTypes::Add(std::string_view name, Factory make, std::initializer_list<std::string_view> objectKeys) {
    if (Named(name)) throw std::logic_error("two behaviours are called " + std::string(name));
    types_.push_back({std::string(name), make, {objectKeys.begin(), objectKeys.end()}});
}

const BehaviourTypes::Type* BehaviourTypes::Named(std::string_view name) const {
    const auto type = std::ranges::find(types_, name, &Type::name);
    return type == types_.end() ? nullptr : &*type;
}

const BehaviourTypes::Type* BehaviourTypes::WithObjectKey(std::string_view key) const {
    // Where two types claim a key, the one registered first wins. The pointer holds until the next
    // Add, which may move the list.
    for (const Type& type : types_) {
        if (std::ranges::count(type.objectKeys, key)) return &type;
    }
    return nullptr;
}

}  // namespace engine
