// Texts by key in the display language: `Localize("生产者升级/等级", {level})`.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "config/text_format.h"

namespace game {

enum class LanguageType { Cn = 1, En = 2 };

// Throws std::out_of_range for a value that is no member.
void RequireLanguage(LanguageType language);

// 0, which is no language, until start-up has set one.
[[nodiscard]] LanguageType CurrentLanguage();

namespace L10NHelper {

// None when the key has no row. An empty text stays empty: there is no fallback to the other language.
[[nodiscard]] std::optional<std::string_view> GetTextByLanguage(std::string_view key);

}  // namespace L10NHelper

// The key's text, with its placeholders filled when arguments are given; empty when the key has no row.
[[nodiscard]] std::string Localize(std::string_view key, TextArguments arguments = {});

}  // namespace game
