// Makes a rule for an owner: as a child where the owner has several of a kind, else as a component.
#pragma once

#include "core/entity/entity.h"

namespace game {

template <class Rule>
struct RuleFactory {
    static Rule& NewChild(Entity& owner, auto... args) { return owner.AddChild<Rule>(args...); }
    static Rule& NewComponent(Entity& owner, auto... args) { return owner.AddComponent<Rule>(args...); }
};

}  // namespace game
