/*
 * Keeps the pending waits of an entity, at most one for each signal type, and ends each by a
 * signal, a cancel or Destroy.
 */
#include "core/events/object_wait.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

namespace game {

void ObjectWait::Destroy() {
    // Emptied first, so a finish that begins a new wait does not touch the looped vector.
    for (const ResultCallback& pending : std::exchange(tcss, {})) pending.finish(nullptr, WaitTypeError::Destroy);
}

namespace ObjectWaitSystem {
namespace {

auto FindPending(ObjectWait& self, TypeId type) {
    return std::ranges::find(self.tcss, type, &ObjectWait::ResultCallback::type);
}

}  // namespace

void Begin(ObjectWait& self, TypeId type, ObjectWait::Finish finish) {
    if (FindPending(self, type) != self.tcss.end()) {
        throw std::invalid_argument(fmt::format("{} is already awaited", type->name));
    }
    self.tcss.push_back({type, std::move(finish)});
}

void End(ObjectWait& self, TypeId type, const void* signal, int error) {
    const auto pending = FindPending(self, type);
    if (pending == self.tcss.end()) return;
    // Erased before the call, so finish may lead to a new Begin of this type.
    const ObjectWait::Finish finish = std::move(pending->finish);
    self.tcss.erase(pending);
    finish(signal, error);
}

}  // namespace ObjectWaitSystem
}  // namespace game
