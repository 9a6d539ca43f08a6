// Tells the features that a new day has begun: at each local midnight, and once at start-up when any was missed.
#pragma once

#include <cstdint>

#include "core/serialization/archive.h"

namespace game {

struct DailyMidnightCycleEvent {};

// It runs on the device clock, so an advertisement does not hold the new day back.
struct DailyMidnightCycleComponent final : Entity, ISerializeToEntity {
    void Awake();
    void Deserialize();
    void Destroy();
    void Members(Archive& archive) { archive(componentsDB, expiredTimestamp, childrenDB, Id); }

    std::int64_t expiredTimestamp = 0;  // the coming midnight, in milliseconds since 1970
    std::int64_t timerId = 0;
};

namespace DailyMidnightCycleComponentSystem {

// Both aim at the midnight that follows today's date, whatever the save said.
void StartAction(DailyMidnightCycleComponent& self);
void ContinueAction(DailyMidnightCycleComponent& self);
void CheckExpired(DailyMidnightCycleComponent& self);
void FinishAction(DailyMidnightCycleComponent& self);

}  // namespace DailyMidnightCycleComponentSystem

struct TimeCycleComponent final : Entity, ISerializeToEntity {
    void Awake();
    void Members(Archive& archive) { archive(componentsDB, childrenDB, Id); }
    void Verify() const;
};

}  // namespace game
