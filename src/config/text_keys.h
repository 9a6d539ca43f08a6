// The localisation keys that code names. Each text takes one argument; the table compiler sees that all exist.
#pragma once

#include <string_view>

namespace game::TextKey {

inline constexpr std::string_view kIncomePerSecond = "货币栏/每秒货币";           // amount
inline constexpr std::string_view kProducerLevel = "生产者升级/等级";             // level
inline constexpr std::string_view kProductionTime = "升级界面/时间";              // seconds
inline constexpr std::string_view kAdLevelUp = "生产者升级/看广告升级";           // levels
inline constexpr std::string_view kNextResetLevel = "生产者重置/下个重置等级";    // reset count
inline constexpr std::string_view kResetMultiplier = "生产者重置/收益倍数";       // percent
inline constexpr std::string_view kRareItemOffer = "闪光物品界面/描述";           // percent
inline constexpr std::string_view kGiftDuration = "飞行物界面/倒计时";            // minutes
inline constexpr std::string_view kOfflineRevenue = "离线收益界面/描述";          // amount, with its icon
inline constexpr std::string_view kOfferReward = "讯息获得收入/描述";             // amount
inline constexpr std::string_view kSelectiveBoostDuration = "疯狂制作界面/时间";  // seconds

inline constexpr std::string_view kAll[] = {
    kIncomePerSecond, kProducerLevel, kProductionTime, kAdLevelUp,   kNextResetLevel,         kResetMultiplier,
    kRareItemOffer,   kGiftDuration,  kOfflineRevenue, kOfferReward, kSelectiveBoostDuration,
};

}  // namespace game::TextKey
