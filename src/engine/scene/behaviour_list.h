// A scratch list of behaviours to call, safe from whatever the calls do to the scene.
#pragma once

#include <utility>
#include <vector>

namespace engine {

class Behaviour;

// Its storage is borrowed and handed back, so that switching objects on and off allocates nothing.
class BehaviourList {
public:
    using Storage = std::vector<Behaviour*>;

    explicit BehaviourList(std::vector<Storage>& spares) : spares_(spares) {
        if (spares.empty()) return;
        items = std::move(spares.back());
        spares.pop_back();
    }
    ~BehaviourList() {
        items.clear();
        spares_.push_back(std::move(items));
    }
    BehaviourList(const BehaviourList&) = delete;
    BehaviourList& operator=(const BehaviourList&) = delete;

    Storage items;

private:
    std::vector<Storage>& spares_;
};

}  // namespace engine
