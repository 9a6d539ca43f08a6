// The customers of one truck in the order of arrival. One who is still walking in has a place already.
#pragma once

#include <vector>

#include "core/entity/entity.h"
#include "core/util/scene_extensions.h"

namespace game {

struct People;

// A component of the ProducerView. It does not own the people.
struct PeopleQueueComponentView final : Entity {
    [[nodiscard]] static int CustomerMaxCount();

    std::vector<Ref<People>> QueueList;
    Handle<SceneObject> QueueTransform;  // where the head stands
};

namespace PeopleQueueComponentViewSystem {

// `truck` is the root of the producer's object.
void Load(PeopleQueueComponentView& self, Handle<SceneObject> truck);

[[nodiscard]] bool IsFull(const PeopleQueueComponentView& self);
void JoinQueue(PeopleQueueComponentView& self, People& people);
// Removes the head.
void LeaveQueue(PeopleQueueComponentView& self);
inline void ClearQueue(PeopleQueueComponentView& self) { self.QueueList.clear(); }

// -1 for someone who is not in it.
[[nodiscard]] int GetQueueIndex(const PeopleQueueComponentView& self, const People& people);
// Both are empty when nobody stands there.
[[nodiscard]] Ref<People> GetPeople(const PeopleQueueComponentView& self, int index);
[[nodiscard]] inline Ref<People> PeekQueue(const PeopleQueueComponentView& self) { return GetPeople(self, 0); }

}  // namespace PeopleQueueComponentViewSystem
}  // namespace game
