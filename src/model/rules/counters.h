// Small counters with a limit, and a list to draw from.
#pragma once

#include <vector>

#include "core/serialization/archive.h"
#include "model/rules/rule_factory.h"

namespace game {

struct WrapProgressComponent final : Entity, ISerializeToEntity {
    void Members(Archive& archive) { archive(componentsDB, progress, childrenDB, Id, endProgress); }

    int progress = 0;
    int endProgress = 0;
};

namespace WrapProgressComponentSystem {

inline void SetEndProgress(WrapProgressComponent& self, int value) { self.endProgress = value; }
[[nodiscard]] inline bool IsMax(const WrapProgressComponent& self) { return self.progress >= self.endProgress; }
[[nodiscard]] inline bool CanAddProgress(const WrapProgressComponent& self) { return !IsMax(self); }
// A fraction; not finite when the goal is 0.
[[nodiscard]] float GetProgressPercentage(const WrapProgressComponent& self);
bool AddProgress(WrapProgressComponent& self);

}  // namespace WrapProgressComponentSystem

// Uses of something today. The limit is not saved.
struct WrapDailyTimes final : Entity, ISerializeToEntity {
    void Awake(int limit) { maxTimes = limit; }
    void Members(Archive& archive) { archive(componentsDB, times, childrenDB, Id); }

    int times = 0;
    int maxTimes = 0;
};

using WrapDailyTimesFactory = RuleFactory<WrapDailyTimes>;

namespace WrapDailyTimesSystem {

inline void SetMaxTimers(WrapDailyTimes& self, int value) { self.maxTimes = value; }
// Beware of the name: true while a use remains today.
[[nodiscard]] inline bool IsMax(const WrapDailyTimes& self) { return self.times < self.maxTimes; }
void AddTimes(WrapDailyTimes& self);
inline void ResetTimes(WrapDailyTimes& self) { self.times = 0; }

}  // namespace WrapDailyTimesSystem

struct WrapCounter final : Entity {
    void Awake(int threshold, bool restarts);

    int currentCount = 0;
    int maxCount = 0;
    bool isResetAtMax = false;
};

namespace WrapCounterSystem {

[[nodiscard]] inline bool IsMaxCount(const WrapCounter& self) { return self.currentCount >= self.maxCount; }
// True when the sum reached the threshold.
bool AddCount(WrapCounter& self, int value);
inline void ResetCount(WrapCounter& self) { self.currentCount = 0; }

}  // namespace WrapCounterSystem

struct WrapRandomChooseList final : Entity {
    std::vector<int> list;
};

namespace WrapRandomChooseListSystem {

// Appends.
void OnInitialize(WrapRandomChooseList& self, const std::vector<int>& values);
// Throws when the list is empty.
[[nodiscard]] int Choose(const WrapRandomChooseList& self);

}  // namespace WrapRandomChooseListSystem
}  // namespace game
