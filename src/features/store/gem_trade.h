// The store's gems for an advertisement, a few times a day.
#pragma once

#include "config/rows/store.h"
#include "core/serialization/archive.h"

namespace game {

struct DailyMidnightCycleEvent;

struct GemTradeAdItemClaimRewardEvent {};
struct GemTradeAdItemDailyTimesRefreshEvent {};

struct GemTradeAdItem final : Entity, ISerializeToEntity {
    void Awake(int id);
    void Members(Archive& archive) { archive(componentsDB, claimedRewardTimes, childrenDB, Id); }
    void Verify() const;
    [[nodiscard]] const DocGemAd& DocData() const;

    int claimedRewardTimes = 0;  // the claims that are LEFT today
};

namespace GemTradeAdItemSystem {

[[nodiscard]] bool CanClaimReward(const GemTradeAdItem& self);
// Gems.
[[nodiscard]] int GetRewardValue(const GemTradeAdItem& self);
// The caller has shown the advertisement. False when no claim is left.
bool ClaimReward(GemTradeAdItem& self);
void ResetRewardTimes(GemTradeAdItem& self);

}  // namespace GemTradeAdItemSystem

// Holds the GemTradeAdItem as a component.
struct GemTradeComponent final : Entity, ISerializeToEntity {
    void Awake();
    void Members(Archive& archive) { archive(componentsDB, childrenDB, Id); }
    void Verify() const;
};

// Takes any entity of the scene.
[[nodiscard]] GemTradeAdItem& GemTradeAdItemOf(const Entity& entity);

void DailyMidnightCycleEventGemTradeAdItemReset(EntityScene& scene, const DailyMidnightCycleEvent& event);

}  // namespace game
