/*
 * Keeps one truck's customers as a list whose index is their place, with the head at 0.
 */
#include "view/people_queue_view.h"

#include <algorithm>

#include "model/world/people.h"

namespace game {

int PeopleQueueComponentView::CustomerMaxCount() { return Config().TbWorldConfig.ProducerPeopleCount; }

namespace PeopleQueueComponentViewSystem {

void Load(PeopleQueueComponentView& self, Handle<SceneObject> truck) {
    constexpr std::string_view kQueuePoint = "已解锁/路线/排队点";
    self.QueueTransform = truck->Find(kQueuePoint);
}

// JoinQueue adds without looking at the limit, so ask here first.
bool IsFull(const PeopleQueueComponentView& self) {
    return std::ssize(self.QueueList) >= PeopleQueueComponentView::CustomerMaxCount();
}

void JoinQueue(PeopleQueueComponentView& self, People& people) { self.QueueList.emplace_back(people); }

void LeaveQueue(PeopleQueueComponentView& self) {
    // Everybody behind moves up by one: index 1 becomes 0. An empty queue stays empty.
    if (!self.QueueList.empty()) self.QueueList.erase(self.QueueList.begin());
}

int GetQueueIndex(const PeopleQueueComponentView& self, const People& people) {
    const auto found = std::ranges::find(self.QueueList, &people, &Ref<People>::Get);
    // Compares addresses, so it finds this very person.
    return found == self.QueueList.end() ? -1 : static_cast<int>(found - self.QueueList.begin());
}

Ref<People> GetPeople(const PeopleQueueComponentView& self, int index) {
    // Any index may be passed, even the -1 from GetQueueIndex.
    return index >= 0 && index < std::ssize(self.QueueList) ? self.QueueList[index] : nullptr;
}

}  // namespace PeopleQueueComponentViewSystem
}  // namespace game
