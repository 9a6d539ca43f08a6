/*
 * Turns large amounts into short text and cuts numbers to a set precision. ToUnit divides the
 * value down, CutOffDecimal then limits its digits, and GetUnit supplies the symbol from the
 * number unit table. KeepDecimalPlace stands apart and truncates.
 */
#include "config/number_text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include <fmt/core.h>

#include "config/config.h"
#include "config/text_format.h"

namespace game::NumberUnitConversion {
namespace {

// Adding zero turns a negative zero, which would be written "-0", into zero.
double RoundHalfToEven(double value) { return std::nearbyint(value) + 0.0; }

int CharactersBeforePoint(double value) { return static_cast<int>(fmt::format("{:.0f}", std::trunc(value)).size()); }

}  // namespace

std::string ToUnit(double value, int g, int maxNumCount) {
    if (!std::isfinite(value)) return "MAX";
    if (value <= g) return fmt::format("{:.0f}", RoundHalfToEven(value));

    int units = 0;
    do {
        // A quotient equal to g is divided once more: 1000000 becomes 1000, then 1, with two
        // units. A g of 1 would never end the loop.
        value /= g;
        ++units;
    } while (value >= g);
    return DeviceNumberText(CutOffDecimal(value, maxNumCount)).append(GetUnit(units));
}

double CutOffDecimal(double value, int maxNumCount) {
    // 12.345 with three digits has two before the point, so the scale is 10 and the result 12.3.
    const double scale = std::pow(10.0, maxNumCount - CharactersBeforePoint(value));
    return RoundHalfToEven(value * scale) / scale;
}

std::string_view GetUnit(int units) {
    const NumberUnitTable& table = Config().TbNumberUnit;
    if (units < 1 || units >= std::ssize(table.DataList())) return {};
    return table.Get(units - 1).Symbol;
}

double KeepDecimalPlace(double value, int places) {
    using Limits = std::numeric_limits<std::int32_t>;
    if (std::isnan(value)) return 0;
    const double scale = std::pow(10.0, places);
    // Clamping comes first because casting a double outside the 32-bit range is undefined.
    return static_cast<std::int32_t>(std::clamp<double>(value * scale, Limits::min(), Limits::max())) / scale;
}

}  // namespace game::NumberUnitConversion
