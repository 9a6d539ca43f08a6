/*
 * Hands out the rewards along a world's progress bar. Awake makes one child for each reward id in
 * the world's row, and childDict finds them by that id. CheckReward looks there with the current
 * progress and passes a match to GetReward.
 */
#include "model/world/world_progress.h"

#include "config/config.h"
#include "model/player/player_info.h"
#include "model/rules/counters.h"
#include "model/world/world.h"

namespace game {

void WorldProgressRewardInfo::Verify() const { std::ignore = DocData(); }

const DocWorldProgressReward& WorldProgressRewardInfo::DocData() const {
    return Config().TbWorldProgressReward.Get(configId);
}

namespace WorldProgressRewardInfoSystem {

void GetReward(WorldProgressRewardInfo& self) {
    RewardHelper::GainReward(self.DomainScene(), self.DocData().Reward);
    self.hasClaimed = true;
}

int GetRewardValue(const WorldProgressRewardInfo& self) { return self.DocData().Reward.IntValue; }

float GetProgressPercentage(const WorldProgressRewardInfo& self) {
    const int goal = self.RequireParent().RequireParent<WrapProgressComponent>().endProgress;
    // Both sides become floats first, since integer division would cut the fraction off: a reward
    // at 5 on a bar that ends at 20 sits at 0.25.
    return static_cast<float>(self.DocData().Progress) / static_cast<float>(goal);
}

}  // namespace WorldProgressRewardInfoSystem

void WorldProgressComponent::Awake() {
    // The direct parent is the WrapProgressComponent, and the World is one step above it.
    for (const int id : RequireParent().RequireParent<World>().DocData().ProgressRewardIdList) {
        childDict[id] = AddChild<WorldProgressRewardInfo>(id);
    }
}

// childDict is not archived, so it is filled again from the loaded children.
void WorldProgressComponent::Deserialize() {
    for (WorldProgressRewardInfo* reward : Children<WorldProgressRewardInfo>()) childDict[reward->configId] = reward;
}

bool WorldProgressRewardComponentSystem::CheckReward(WorldProgressComponent& self) {
    const auto found = self.childDict.find(self.RequireParent<WrapProgressComponent>().progress);
    if (found == self.childDict.end()) return false;
    WorldProgressRewardInfoSystem::GetReward(*found->second);
    return true;
}

}  // namespace game
