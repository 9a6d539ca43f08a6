#include "engine/services/numeric_locale.h"

#include <cstdlib>
#include <stdexcept>

#include "engine/text/utf8.h"

namespace engine {
namespace {

// An empty variable counts as none.
const char* Variable(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

bool IsCharacter(wchar_t point) {
    const auto code = static_cast<char32_t>(point);
    return point > 0 && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

}  // namespace

std::locale EnvironmentNumericLocale() {
    const char* name = Variable("LC_ALL");
    if (!name) name = Variable("LC_NUMERIC");
    if (!name) name = Variable("LANG");
    if (!name) return std::locale::classic();
    try {
        return std::locale(name);
    } catch (const std::runtime_error&) {
        return std::locale::classic();
    }
}

// The wide facet holds the whole character, where the narrow one would keep only its first byte.
std::string DecimalSeparator(const std::locale& locale) {
    const wchar_t point = std::use_facet<std::numpunct<wchar_t>>(locale).decimal_point();
    if (!IsCharacter(point)) return ".";
    std::string text;
    AppendCharacter(text, static_cast<char32_t>(point));
    return text;
}

}  // namespace engine
