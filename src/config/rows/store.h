// Rewards, and the rows of the in-game store that hold them.
#pragma once

#include <string>
#include <vector>

#include "config/row.h"

namespace game {

enum class ERewardType { None = 0, Money = 1, Gem = 2 };

struct DocReward {
    std::string ImagePath;  // unused
    ERewardType Type{};
    int IntValue = 0;  // the row that holds the reward says what it counts

    TABLE_ROW("DocReward", ImagePath, Type, IntValue)
};

struct DocRewardSet {
    std::string ImagePath;  // unused
    std::string Desc;       // unused
    std::vector<DocReward> RewardList;

    // Throws std::out_of_range when the set is empty.
    [[nodiscard]] const DocReward& GetFirstReward() const { return RewardList.at(0); }

    TABLE_ROW("DocRewardSet", ImagePath, Desc, RewardList)
};

struct DocGemAd {
    int Id = 0;
    int MaxTimes = 0;        // claims a day
    DocRewardSet RewardSet;  // gems an advertisement

    TABLE_ROW("DocGemAd", Id, MaxTimes, RewardSet)
};

struct DocTimeWrap {
    int Id = 0;
    int Price = 0;           // gems
    DocRewardSet RewardSet;  // seconds of income

    TABLE_ROW("DocTimeWrap", Id, Price, RewardSet)
};

struct DocProfitBoost {
    int Id = 0;
    int Price = 0;           // gems
    DocRewardSet RewardSet;  // seconds of doubled prices

    TABLE_ROW("DocProfitBoost", Id, Price, RewardSet)
};

struct DocStoreConfig {
    int StoreFeatureId = 0;
    int UIMainNoAdFeatureId = 0;
    int UIMainAdGemFeatureId = 0;
    int Reserved1 = 0;  // unused
    int Reserved2 = 0;  // unused

    TABLE_ROW("DocStoreConfig", StoreFeatureId, UIMainNoAdFeatureId, UIMainAdGemFeatureId, Reserved1, Reserved2)
};

}  // namespace game
