/*
 * Gives the commands one way to reach the player, the world, the bought trucks, the open features
 * and the windows. Each call looks them up anew from the running game, so nothing is cached here.
 * The popups are derived from the shown windows.
 */
#include "tools/playtest/game_state.h"

#include "model/player/player_info.h"
#include "model/rules/feature_switch.h"
#include "model/world/producer.h"
#include "model/world/producer_component.h"
#include "model/world/production_line.h"
#include "model/world/world.h"
#include "model/world/world_component.h"
#include "ui/kit/ui_component.h"

namespace playtest {

using namespace game;

PlayerInfoComponent& Player() { return PlayerOf(Root::Scene()); }

// There must be a current world, as the pointer is dereferenced unchecked.
World& CurrentWorld() { return *CurrentWorldOf(Root::Scene()); }

std::vector<Producer*> BoughtProducers() { return UnlockedProducersOf(CurrentWorld()); }

std::set<int> ActiveFeatures() {
    std::set<int> ids;
    for (const auto* feature : AllOf<WrapFeatureComponent>()) {
        if (feature->active) ids.insert(feature->configId);
    }
    return ids;
}

std::vector<UIWindow*> ShownWindows() {
    std::vector<UIWindow*> shown;
    for (const Owned<UIWindow>& window : Windows().AllWindows()) {
        // IsLoad comes first, so that the game object is only read for a loaded window.
        if (window->IsLoad() && window->UIGameObject->IsActiveSelf()) shown.push_back(window.Get());
    }
    return shown;
}

std::vector<std::string> ShownPopups() {
    std::vector<std::string> keys;
    for (const UIWindow* window : ShownWindows()) {
        if (KeyOf(*window) != "UI_Main" && KeyOf(*window) != "UI_CurrencyBar") keys.push_back(KeyOf(*window));
    }
    return keys;
}

const std::string& KeyOf(const UIWindow& window) { return window.UIGameObject->Name(); }

}  // namespace playtest
