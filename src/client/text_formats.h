// The fixed patterns of the game's texts. Fill one with FormatText: `FormatText(TextFormat::levelFormat, {level})`.
#pragma once

#include <string>
#include <string_view>

#include "config/text_format.h"
#include "config/time_text.h"

namespace game::TextFormat {

// Taken from TimeFormat, so a change to the pattern there also changes it here.
inline constexpr std::string_view perSecondFormat = TimeFormat::kSecondsFormat;
inline constexpr std::string_view splashFormat = "{0}/{1}";
inline constexpr std::string_view mulFormat = "x{0}";
inline constexpr std::string_view secFormat = "{0}/sec";
inline constexpr std::string_view levelFormat = "Level {0}";
inline constexpr std::string_view levelFormat2 = "Lv. {0}";
// The dollar sign is plain text and {0} the placeholder: 50 gives "$50".
inline constexpr std::string_view dollarFormat = "${0}";
inline constexpr std::string_view colonFormat = TimeFormat::kColonFormat;
inline constexpr std::string_view percentageAddFormat = "+{0}%";

// For 3 and 10 this gives "3/10".
[[nodiscard]] inline std::string TwoVarSplash(const TextArgument& first, const TextArgument& second) {
    return FormatText(splashFormat, {first, second});
}

// Adds the signs but does not multiply by 100: pass 25, not 0.25, for a quarter. The plus is fixed
// text, so it stays in front of a negative value too.
[[nodiscard]] inline std::string Percentage(float value) { return FormatText(percentageAddFormat, {value}); }

}  // namespace game::TextFormat
