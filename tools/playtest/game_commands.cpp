// Reading the game's state, and changing it behind the player's back.
#include <algorithm>
#include <climits>

#include <fmt/format.h>

#include "config/config.h"
#include "core/events/entity_event_system.h"
#include "core/root.h"
#include "engine/scene/scene.h"
#include "model/economy/numerical_calculation.h"
#include "model/player/player_info.h"
#include "model/rules/config_id.h"
#include "model/rules/level.h"
#include "model/rules/unlock.h"
#include "model/world/producer.h"
#include "model/world/world.h"
#include "tools/playtest/commands.h"
#include "tools/playtest/game_state.h"
#include "tools/playtest/session.h"
#include "ui/kit/bound_view.h"
#include "ui/kit/ui_component.h"

namespace playtest {
namespace {

using namespace game;

// CheckTruck searches this text, so the field names, the blank after each colon and the flat
// layout are what its matching relies on. Doubled braces print as single ones.
std::string JsonOf(const Producer& producer) {
    return fmt::format(R"({{"id": {}, "level": {}, "resets": {}, "stars": {}, "working": {}}})", ConfigIdOf(producer),
                       LevelOf(producer), ResetCountOf(producer), ProducerSystem::GetStar(producer),
                       FeatureGroup::IsManualAvailable(producer));
}

// Gathers the windows and trucks as ready-made JSON pieces first, then joins them into the arrays
// of one printed line.
void PrintState(Session& session, const Arguments&) {
    std::vector<std::string> windows;
    for (const UIWindow* window : ShownWindows()) windows.push_back('"' + KeyOf(*window) + '"');
    std::vector<std::string> producers;
    for (const Producer* producer : BoughtProducers()) producers.push_back(JsonOf(*producer));

    fmt::print(R"({{"seconds": {:.2f}, "money": {}, "gems": {}, "saleMoney": {}, "incomePerSecond": {}, )"
               R"("windows": [{}], "entities": {}, "objects": {}, "producers": [{}]}})"
               "\n",
               session.Seconds(), Player().Money(), Player().Gem(), CurrentWorld().saleMoney,
               NumericalCalculationComponentProducerSystem::GetTotalIncomeInSecond(), fmt::join(windows, ", "),
               Root::Instance().AllEntities().size(), session.GetEngine().GetScene().ObjectCount(),
               fmt::join(producers, ", "));
}

void CheckTruck(Session&, const Arguments& arguments) {
    for (const Producer* producer : BoughtProducers()) {
        // The ID is compared as a double, so 3.5 matches no truck instead of being cut to 3.
        if (ConfigIdOf(*producer) != arguments.Number(0)) continue;
        const std::string json = JsonOf(*producer);
        const std::string field = fmt::format(R"("{}": {})", arguments[1], arguments[2]);
        // The comma or closing brace after the value makes the match exact: `"level": 1` must not
        // be found in `"level": 12`. The brace serves the last field, which has no comma.
        if (json.find(field + ',') != std::string::npos || json.ends_with(field + '}')) return;
        throw Failure("the truck is " + json);
    }
    throw Failure("that truck has not been bought");
}

// Goes through the configured features and not the live ones, so a feature that has no entity at
// all is also reported as off.
void CheckFeatures(Session&, const Arguments&) {
    const std::set<int> active = ActiveFeatures();
    std::vector<int> off;
    for (const DocFeature& gate : Config().TbFeature.DataList()) {
        if (!active.contains(gate.Id)) off.push_back(gate.Id);
    }
    if (!off.empty()) throw Failure(fmt::format("these features are still off: {}", fmt::join(off, ", ")));
}

// Finds the window's id through the registered handlers, by comparing the key with their paths. An
// unknown key fails here, before anything is shown or hidden.
TypeId WindowWithKey(const std::string& key) {
    for (const IAUIEventHandler* handler : EntityEventSystem::GetTypes<IAUIEventHandler>()) {
        if (handler->WindowPath == key) return handler->WindowID;
    }
    throw Failure("there is no window " + key);
}

// The oldest live one.
Entity& EntityOfType(const std::string& typeName) {
    Entity* oldest = nullptr;
    for (const auto& [instanceId, entity] : Root::Instance().AllEntities()) {
        // The entities come in no set order, so the lowest instance id is searched for. The choice
        // is then the same on every run with the same ids.
        if (entity->Type().Name() == typeName && (!oldest || instanceId < oldest->InstanceId())) oldest = entity;
    }
    if (!oldest) throw Failure("there is no " + typeName);
    return *oldest;
}

void Open(Session& session, const Arguments& arguments) {
    // Without a TYPE the window gets a null context. A TYPE with no live entity fails before the
    // window is asked for.
    Windows()
        .ShowWindow(WindowWithKey(arguments[0]), arguments.Has(1) ? &EntityOfType(arguments[1]) : nullptr)
        .Coroutine();
    // Showing runs as a coroutine, so the game is given half a second to get on with it before the
    // next command looks at the screen.
    session.Wait(0.5);
}

void Close(Session& session, const Arguments& arguments) {
    Windows().HideWindow(WindowWithKey(arguments[0]));
    session.Wait(0.5);
}

// Checks the views alive at this moment, so a window that has not been opened yet is not covered.
// All the missing paths are gathered into one failure.
void CheckBindings(Session&, const Arguments&) {
    std::vector<BoundView*> views;
    for (const auto& [instanceId, entity] : Root::Instance().AllEntities()) {
        auto* view = dynamic_cast<BoundView*>(entity);
        // A view without a transform has no objects to look its paths up in.
        if (view && view->uiTransform) views.push_back(view);
    }
    std::string missing;
    // MissingPaths is called only after the walk over the entities has ended, so nothing it does
    // can disturb that iteration.
    for (BoundView* view : views) {
        for (const std::string& path : view->MissingPaths())
            missing += fmt::format("\n{}: {}", view->Type().Name(), path);
    }
    if (!missing.empty()) throw Failure("bound paths that the templates lack:" + missing);
}

}  // namespace

void AddGameCommands(Commands& commands) {
    commands.Add("state", "prints the state of the game as one line of JSON", PrintState);
    commands.Add("truck ID FIELD VALUE", "fails unless `state` gives that truck's field that value", CheckTruck);
    commands.Add("features", "fails unless every feature is switched on", CheckFeatures);
    commands.Add("money N", "sets the money",
                 [](Session&, const Arguments& arguments) { Player().SetMoney(arguments.Number(0)); });
    commands.Add("gems N", "sets the gems", [](Session&, const Arguments& arguments) {
        // Clamped while still a double, because converting a value outside the range of int is
        // undefined. Thus -5 gives 0 and 3e9 gives INT_MAX; a fraction is cut off.
        Player().SetGem(static_cast<int>(std::clamp<double>(arguments.Number(0), 0, INT_MAX)));
    });
    commands.Add("open WINDOW [TYPE]", "shows a window directly, with the oldest entity of that type as its context",
                 Open);
    commands.Add("close WINDOW", "hides a window directly", Close);
    commands.Add("bindings", "fails when a loaded view binds a path that its template lacks", CheckBindings);
}

}  // namespace playtest
