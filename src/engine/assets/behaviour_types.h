// The behaviours that templates may name.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/behaviour.h"

namespace engine {

class BehaviourTypes {
public:
    using Factory = std::unique_ptr<Behaviour> (*)();

    struct Type {
        std::string name;
        Factory make;
        std::vector<std::string> objectKeys;
    };

    // `name` starts with a capital. `objectKeys` are fields of T that a template may write directly on the object,
    // beside `pos` and `scale`; doing so gives the object a T, ahead of its other behaviours.
    template <class T>
    void Register(std::string_view name, std::initializer_list<std::string_view> objectKeys = {}) {
        Add(name, []() -> std::unique_ptr<Behaviour> { return std::make_unique<T>(); }, objectKeys);
    }

    // Both give null when there is none.
    [[nodiscard]] const Type* Named(std::string_view name) const;
    [[nodiscard]] const Type* WithObjectKey(std::string_view key) const;

private:
    void Add(std::string_view name, Factory make, std::initializer_list<std::string_view> objectKeys);

    std::vector<Type> types_;
};

// The engine's own behaviours.
void RegisterBuiltInBehaviours(BehaviourTypes& types);

}  // namespace engine
