// A person in the world: a producer's worker, a customer or a pedestrian. The views make them; none is saved.
#pragma once

#include "config/config.h"
#include "core/entity/entity.h"

namespace game {

struct People final : Entity {
    void Awake(int peopleId) { configId = peopleId; }
    [[nodiscard]] const DocPeople& DocData() const { return Config().TbPeople.Get(configId); }

    int configId = 0;
};

namespace PeopleSystem {

// How many items a customer can carry.
[[nodiscard]] inline int GetMaxItemStackCount(const People&) { return Config().TbPeopleConfig.ItemStackCount; }

}  // namespace PeopleSystem
}  // namespace game
