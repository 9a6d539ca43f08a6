// A price or a payment in one of the two currencies.
#pragma once

#include "config/rows/common.h"

namespace game {

// The value of the other currency is ignored.
struct CurrencyInfo {
    CurrencyType currencyType = CurrencyType::None;
    double moneyValue = 0;
    int gemValue = 0;

    [[nodiscard]] static constexpr CurrencyInfo Money(double value) { return {CurrencyType::Money, value, 0}; }
    [[nodiscard]] static constexpr CurrencyInfo Gems(int value) { return {CurrencyType::Gem, 0, value}; }

    bool operator==(const CurrencyInfo&) const = default;
};

// Paying it still publishes a money refresh.
inline constexpr CurrencyInfo kFree = CurrencyInfo::Money(0);

}  // namespace game
