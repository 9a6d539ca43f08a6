#include "engine/handle.h"

#include <deque>
#include <string>
#include <vector>

namespace engine {
namespace {

struct Counters {
    std::deque<std::uint32_t> all;  // A deque never moves its elements.
    std::vector<std::uint32_t*> free;
};

// Never destroyed, so that a handle in a static variable can still be read while the process exits.
Counters& TheCounters() {
    static Counters& counters = *new Counters;
    return counters;
}

std::uint32_t* TakeCounter() {
    Counters& counters = TheCounters();
    if (counters.free.empty()) return &counters.all.emplace_back();
    std::uint32_t* counter = counters.free.back();
    counters.free.pop_back();
    return counter;
}

}  // namespace

EmptyHandleError::EmptyHandleError(std::string_view typeName)
    : std::logic_error("used an empty handle to " + std::string(typeName)) {}

Tracked::Tracked() : counter_(TakeCounter()), version_(*counter_) {}

Tracked::~Tracked() {
    ExpireHandles();
    TheCounters().free.push_back(counter_);
}

void Tracked::ExpireHandles() { ++*counter_; }

void Tracked::RenewHandles() { version_ = ++*counter_; }

}  // namespace engine
