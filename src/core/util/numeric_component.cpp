/*
 * Stores attribute values by number and keeps final attributes in step with their inputs. Set goes
 * through Insert, which hands a changed input to Recompute; that calls Insert again with the final
 * number, where the change is published. NumericChangeEventNotifyWatcher passes a change to the
 * watchers loaded for its number.
 */
#include "core/util/numeric_component.h"

#include <fmt/core.h>

#include "core/events/entity_event_system.h"

namespace game {
namespace NumericComponentSystem {

std::int64_t Get(const NumericComponent& self, int numericType) {
    const auto found = self.numericDic.find(numericType);
    return found == self.numericDic.end() ? 0 : found->second;
}

void Set(NumericComponent& self, int numericType, std::int64_t value) { Insert(self, numericType, value, true); }

void Insert(NumericComponent& self, int numericType, std::int64_t value, bool isPublished) {
    // An absent number starts at 0 here, so setting it to 0 first counts as no change.
    const std::int64_t oldValue = std::exchange(self.numericDic[numericType], value);
    if (oldValue == value) return;
    // Input 10002 belongs to final attribute 1000.
    if (numericType >= NumericComponent::NumericTypeMax) return Recompute(self, numericType / 10, isPublished);
    if (isPublished) {
        EntityEventSystem::Publish(self.DomainScene(), NumericChange{self.GetParent(), numericType, oldValue, value});
    }
}

void Recompute(NumericComponent& self, int finalType, bool isPublished) {
    const auto input = [&](NumericInput kind) { return Get(self, NumericTypeOf(finalType, kind)); };
    const std::int64_t sum = input(NumericInput::Base) + input(NumericInput::Add);
    // Base 200, Add 50 and Percent 10 give 250 * 110 / 100 = 275. Dividing last keeps the
    // percentage from being lost to truncation.
    Insert(self, finalType, sum * (100 + input(NumericInput::Percent)) / 100, isPublished);
}

}  // namespace NumericComponentSystem

void NumericWatcherComponent::Load() {
    // Emptied first, or loading again would list each watcher twice.
    watchers = {};
    for (const auto* watcher : EntityEventSystem::GetTypes<NumericWatcherAttribute>()) {
        watchers.Add(watcher->numericType, watcher);
    }
}

void NumericWatcherExample(const NumericChange& change) {
    LogPrinter::Info(fmt::format("numeric {}: {} -> {}", change.numericType, change.oldValue, change.newValue));
}

void NumericChangeEventNotifyWatcher(EntityScene& scene, const NumericChange& change) {
    const auto* component = scene.GetComponent<NumericWatcherComponent>();
    if (!component) return;
    for (const auto* watcher : component->watchers.GetAll(change.numericType)) watcher->run(change);
}

}  // namespace game
