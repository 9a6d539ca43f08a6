/*
 * Hands out gems for an advertisement a limited number of times a day. Despite its name,
 * claimedRewardTimes holds the claims that are left: it starts at MaxTimes, ClaimReward takes one
 * off and the midnight event fills it up again.
 */
#include "features/store/gem_trade.h"

#include <tuple>

#include "config/config.h"
#include "core/events/entity_event_system.h"
#include "core/serialization/restored.h"
#include "features/store/in_game_store.h"
#include "model/player/player_info.h"
#include "model/rules/config_id.h"

namespace game {
namespace {

constexpr int kGemAdId = 1;

}  // namespace

void GemTradeComponent::Awake() { AddComponent<GemTradeAdItem>(kGemAdId); }

void GemTradeComponent::Verify() const { Restored::RequireComponents<GemTradeAdItem>(*this); }

void GemTradeAdItem::Awake(int id) {
    // The id component must come before the next line, because DocData reads the id from it.
    AddComponent<ConfigIdComponent>(id);
    claimedRewardTimes = DocData().MaxTimes;
}

void GemTradeAdItem::Verify() const { std::ignore = Config().TbGemAd.Get(Restored::ConfigId(*this)); }

const DocGemAd& GemTradeAdItem::DocData() const { return Config().TbGemAd.Get(ConfigIdOf(*this)); }

namespace GemTradeAdItemSystem {

bool CanClaimReward(const GemTradeAdItem& self) { return self.claimedRewardTimes > 0; }

int GetRewardValue(const GemTradeAdItem& self) { return self.DocData().RewardSet.GetFirstReward().IntValue; }

bool ClaimReward(GemTradeAdItem& self) {
    // With a MaxTimes of 3, three claims succeed and the fourth returns false, with no gems given
    // and no event sent.
    if (!CanClaimReward(self)) return false;
    --self.claimedRewardTimes;
    PlayerOf(self).AddGem(GetRewardValue(self));
    // Sent after the count and the gems have changed, so listeners see the new state.
    EntityEventSystem::Publish(self.DomainScene(), GemTradeAdItemClaimRewardEvent{});
    return true;
}

void ResetRewardTimes(GemTradeAdItem& self) {
    // The count is set, not added to: 2 claims left over from a day of 3 become 3, not 5.
    self.claimedRewardTimes = self.DocData().MaxTimes;
    EntityEventSystem::Publish(self.DomainScene(), GemTradeAdItemDailyTimesRefreshEvent{});
}

}  // namespace GemTradeAdItemSystem

// Only the scene of the given entity matters. Each step requires its component, so the store must
// exist before this is called.
GemTradeAdItem& GemTradeAdItemOf(const Entity& entity) {
    return entity.DomainScene().Require<InGameStoreComponent>().Require<GemTradeComponent>().Require<GemTradeAdItem>();
}

void DailyMidnightCycleEventGemTradeAdItemReset(EntityScene& scene, const DailyMidnightCycleEvent& /*event*/) {
    // A new day can begin in the middle of loading a save that has no store yet.
    if (scene.GetComponent<InGameStoreComponent>()) GemTradeAdItemSystem::ResetRewardTimes(GemTradeAdItemOf(scene));
}

}  // namespace game
