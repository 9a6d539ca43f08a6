// The rewards along a world's progress bar.
#pragma once

#include <map>

#include "core/serialization/archive.h"

namespace game {

struct DocWorldProgressReward;

struct WorldProgressRewardInfo final : Entity, ISerializeToEntity {
    void Awake(int rewardId) { configId = rewardId; }
    void Members(Archive& archive) { archive(componentsDB, configId, childrenDB, Id, hasClaimed); }
    void Verify() const;
    [[nodiscard]] const DocWorldProgressReward& DocData() const;

    int configId = 0;
    bool hasClaimed = false;
};

namespace WorldProgressRewardInfoSystem {

// Gives the reward, claimed before or not.
void GetReward(WorldProgressRewardInfo& self);
[[nodiscard]] int GetRewardValue(const WorldProgressRewardInfo& self);
// Where the reward sits on the bar, as a fraction.
[[nodiscard]] float GetProgressPercentage(const WorldProgressRewardInfo& self);

}  // namespace WorldProgressRewardInfoSystem

// A component of the world's WrapProgressComponent. The rewards are its children, in the order of the world's row.
struct WorldProgressComponent final : Entity, ISerializeToEntity {
    void Awake();
    void Deserialize();
    void Members(Archive& archive) { archive(componentsDB, childrenDB, Id); }

    std::map<int, Ref<WorldProgressRewardInfo>> childDict;
};

namespace WorldProgressRewardComponentSystem {

// Gives the reward whose id equals the progress, if there is one.
bool CheckReward(WorldProgressComponent& self);

}  // namespace WorldProgressRewardComponentSystem
}  // namespace game
