/*
 * Looks texts up by key in the loaded tables and picks the column by the language kept in the
 * config component. The tables have to be loaded before the first lookup.
 */
#include "config/localization.h"

#include <stdexcept>

#include "config/config.h"
#include "config/config_component.h"

namespace game {

void RequireLanguage(LanguageType language) {
    if (language == LanguageType::Cn || language == LanguageType::En) return;
    throw std::out_of_range(FormatText("language: {0} is no language", {static_cast<int>(language)}));
}

LanguageType CurrentLanguage() { return ConfigComponent::Instance().CurrentLanguageType; }

std::optional<std::string_view> L10NHelper::GetTextByLanguage(std::string_view key) {
    const DocL10N* row = Config().TbL10N.GetOrDefault(key);
    if (!row) return std::nullopt;
    // Checked only once a row is found, so a missing key gives none even before a language is set.
    RequireLanguage(CurrentLanguage());
    return CurrentLanguage() == LanguageType::En ? row->TextEn : row->TextCn;
}

std::string Localize(std::string_view key, TextArguments arguments) {
    const std::string_view text = L10NHelper::GetTextByLanguage(key).value_or("");
    // Without arguments the text is returned untouched, including placeholders such as {0}.
    return arguments.size() == 0 ? std::string(text) : FormatText(text, arguments);
}

}  // namespace game
