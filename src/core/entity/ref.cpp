#include "core/entity/ref.h"

namespace game {
namespace {

std::vector<std::uint32_t> freeSlots;
std::vector<Counted*> released;

}  // namespace

Counted::Counted() {
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<std::uint32_t>(versions_.size()));
        versions_.push_back(1);
    }
    slot_ = freeSlots.back();
    freeSlots.pop_back();
}

Counted::~Counted() {
    EndLife();
    freeSlots.push_back(slot_);
}

void Counted::EndLife() {
    hasEnded_ = true;
    ++versions_[slot_];
}

void Counted::Release() const noexcept {
    if (--owners_ == 0 && !std::exchange(isAwaitingFree_, true)) released.push_back(const_cast<Counted*>(this));
}

void Counted::FreeReleased() noexcept {
    // Freeing one releases what it owned, so a tree of any depth goes without recursion.
    for (std::size_t i = 0; i < released.size(); ++i) {  // NOLINT(modernize-loop-convert): it grows meanwhile
        Counted* counted = released[i];
        counted->isAwaitingFree_ = false;
        if (counted->owners_ == 0) counted->Free();
    }
    released.clear();
}

}  // namespace game
