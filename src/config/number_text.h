// The short form of large numbers, as every money and gem text shows them: 1234 is "1.23K".
#pragma once

#include <string>
#include <string_view>

namespace game::NumberUnitConversion {

// Up to `g` a whole number; beyond, `maxNumCount` digits, with the device's decimal separator, and the symbol for the
// number of divisions by `g`. Halves round to even. A value that is not finite gives "MAX".
[[nodiscard]] std::string ToUnit(double value, int g = 1000, int maxNumCount = 3);

// Rounds to `maxNumCount` digits in all, halves to even.
[[nodiscard]] double CutOffDecimal(double value, int maxNumCount);

// The symbol for that many divisions; empty for none, and from the table's last row on.
[[nodiscard]] std::string_view GetUnit(int units);

// Cuts (never rounds) to `places` decimals, through a 32-bit integer.
[[nodiscard]] double KeepDecimalPlace(double value, int places);

}  // namespace game::NumberUnitConversion
