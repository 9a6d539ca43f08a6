// Numeric attributes that are derived from a base, additions and percentages, and watchers of their changes.
//
// A final attribute has a number under NumericTypeMax. Its inputs have that number times ten, plus a NumericInput.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "core/entity/entity.h"
#include "core/util/multi_map.h"

namespace game {

enum class NumericInput { Base = 1, Add, Percent };

[[nodiscard]] constexpr int NumericTypeOf(int finalType, NumericInput input) {
    return finalType * 10 + static_cast<int>(input);
}

namespace NumericTypeExample {
inline constexpr int Speed = 1000;
inline constexpr int SpeedBase = NumericTypeOf(Speed, NumericInput::Base);
inline constexpr int SpeedAdd = NumericTypeOf(Speed, NumericInput::Add);
inline constexpr int SpeedPercent = NumericTypeOf(Speed, NumericInput::Percent);
}  // namespace NumericTypeExample

struct NumericChange {
    Ref<Entity> entity;
    int numericType = 0;
    std::int64_t oldValue = 0;
    std::int64_t newValue = 0;
};

struct NumericComponent final : Entity {
    static constexpr int NumericTypeMax = 10000;

    std::unordered_map<int, std::int64_t> numericDic;
};

namespace NumericComponentSystem {

// 0 for one that was never set.
[[nodiscard]] std::int64_t Get(const NumericComponent& self, int numericType);
void Set(NumericComponent& self, int numericType, std::int64_t value);
// Only a change of a final attribute is published.
void Insert(NumericComponent& self, int numericType, std::int64_t value, bool isPublished);
void Recompute(NumericComponent& self, int finalType, bool isPublished);

}  // namespace NumericComponentSystem

// A watcher, as the type list is given it.
struct NumericWatcherAttribute {
    int numericType;
    void (*run)(const NumericChange& change);
};

struct NumericWatcherComponent final : Entity {
    void Awake() { Load(); }
    void Load();

    UnOrderMultiMap<int, const NumericWatcherAttribute*> watchers;
};

// Logs the change.
void NumericWatcherExample(const NumericChange& change);
void NumericChangeEventNotifyWatcher(EntityScene& scene, const NumericChange& change);

}  // namespace game
