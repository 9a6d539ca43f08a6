// The small steps that most features take alike.
#pragma once

#include <cstdint>
#include <vector>

#include "core/events/entity_event_system.h"
#include "core/util/random_generator.h"
#include "model/rules/feature_switch.h"

namespace game {

[[nodiscard]] constexpr std::int64_t SecondsToMilliseconds(int seconds) { return std::int64_t{seconds} * 1000; }

// True, after publishing `event`, when this offer of a producer's level has turned the switch on.
template <class Event>
bool ActivateAndPublish(WrapFeatureComponent& feature, int producerId, int level, Event event) {
    if (!WrapFeatureComponentSystem::Activate(feature, producerId, level)) return false;
    EntityEventSystem::Publish(feature.DomainScene(), event);
    return true;
}

// A member that is also a child comes back from the save twice, and only the child is in the tree. This points the
// member at that child.
template <class T>
void BindToChild(const Entity& owner, Owned<T>& member) {
    member = owner.Children<T>().at(0);
}

// For Verify: the holder has its member for that row.
void RequireSavedMember(const Entity& holder, int configId);

// Removes the element that it draws. The list must not be empty.
template <class T>
T TakeAtRandom(std::vector<T>& list) {
    const int index = RandomGenerator::RandomNumber(0, static_cast<int>(list.size()));
    T taken = list.at(index);
    list.erase(list.begin() + index);
    return taken;
}

// Both take any entity of the scene. A payment that the wallet cannot cover is false and changes nothing.
[[nodiscard]] bool CanPayGems(const Entity& entity, int gems);
bool PayGems(const Entity& entity, int gems);

// What the whole town earns in that time at its present rate.
[[nodiscard]] double IncomeOfSeconds(double seconds);

}  // namespace game
