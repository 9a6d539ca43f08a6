// How the device writes numbers, as far as the game follows it: the mark between whole and fraction.
#pragma once

#include <locale>
#include <string>

namespace engine {

// The locale that the environment names for numbers: LC_ALL, else LC_NUMERIC, else LANG, as the C library reads them.
// The classic one where none is named or the one named is not installed. The process's global locale is left as it
// is, so parsers and libraries elsewhere keep reading "1.5".
[[nodiscard]] std::locale EnvironmentNumericLocale();

// How `locale` separates the decimals, in UTF-8 and whole even where that takes more than a byte: "," in German and
// "٫" (U+066B) in Pashto. "." where the locale gives no character or one that is no Unicode character.
[[nodiscard]] std::string DecimalSeparator(const std::locale& locale);

}  // namespace engine
