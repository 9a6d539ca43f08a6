// A truck's customers: they appear, walk into the queue, move up, and leave with their food.
#pragma once

#include <cstdint>

#include "view/producer_view.h"

namespace game::ProducerViewCustomerProcessSystem {

void LoadCustomerPath(ProducerView& self);

// Keeps customers coming while the queue has room. Starting twice starts nothing twice.
KoVoid StartCustomer(ProducerView& self);
// Every customer vanishes at once.
void StopCustomer(ProducerView& self);

// The cook's chatter.
void StartDialogue(const ProducerView& self);
void StopDialogue(const ProducerView& self);

// Milliseconds from one customer to the next: a little less than an item takes.
[[nodiscard]] std::int64_t ProductionTime(const ProducerView& self);
// How many kinds of customer come. Each truck adds one.
[[nodiscard]] int GetProducerUnlockCount(const ProducerView& self);
// Where that place of the queue is in the world.
[[nodiscard]] Vec3 CalCalculateTargetInfo(const ProducerView& self, int index);

KoTask<Ref<People>> AddPeople(ProducerView& self);
KoTask<> ToQueuePoint(ProducerView& self, People& customer);
// Sends everyone from that place on to where they now belong, one after another.
KoVoid RefreshCustomerQueue(ProducerView& self, int index);
KoVoid QueueMove(ProducerView& self, People& customer, Vec3 target, int index);
KoVoid Leave(ProducerView& self, People& customer);

}  // namespace game::ProducerViewCustomerProcessSystem
