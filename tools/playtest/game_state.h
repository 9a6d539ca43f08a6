// What the commands read of the running game.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "core/root.h"

namespace game {
struct PlayerInfoComponent;
struct Producer;
struct UIWindow;
struct World;
}  // namespace game

namespace playtest {

// Every live entity of that type, in no particular order.
template <class T>
[[nodiscard]] std::vector<const T*> AllOf() {
    std::vector<const T*> found;
    for (const auto& [instanceId, entity] : game::Root::Instance().AllEntities()) {
        if (&entity->Type() == &game::kEntityType<T>) found.push_back(static_cast<const T*>(entity));
    }
    return found;
}

[[nodiscard]] game::PlayerInfoComponent& Player();
[[nodiscard]] game::World& CurrentWorld();
[[nodiscard]] std::vector<game::Producer*> BoughtProducers();
// The ids of the gates that have opened.
[[nodiscard]] std::set<int> ActiveFeatures();

// Those on screen, in the order they were loaded.
[[nodiscard]] std::vector<game::UIWindow*> ShownWindows();
// The keys of those that lie over the main screen and its bar.
[[nodiscard]] std::vector<std::string> ShownPopups();
// "UI_Main"
[[nodiscard]] const std::string& KeyOf(const game::UIWindow& window);

}  // namespace playtest
