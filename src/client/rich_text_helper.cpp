/*
 * Formats values behind an icon and fills text controls from localisation keys, either on a direct
 * call or through a behaviour that reads its key from a template.
 */
#include "client/rich_text_helper.h"

#include "config/localization.h"
#include "engine/assets/fields.h"
#include "engine/ui/text.h"

namespace game {
namespace RichTextHelper {

// The value replaces {0}: "30" gives the icon, a space, "30" and a closing space.
std::string GetMoneyFormat(std::string_view value) { return FormatText(moneyFormat, {value}); }
std::string GetGemFormat(std::string_view value) { return FormatText(gemFormat, {value}); }
std::string GetAdFormat(std::string_view value) { return FormatText(adFormat, {value}); }
std::string GetTimeFormat(std::string_view value) { return FormatText(timeFormat, {value}); }
std::string GetAdMoneyFormat(std::string_view value) { return FormatText(adMoneyFormat, {value}); }

void SetTextL10N(engine::Handle<engine::Text> text, std::string_view key, TextArguments arguments) {
    if (!key.empty()) text->SetText(Localize(key, arguments));
}

}  // namespace RichTextHelper

void L10NTextBehaviour::Read(engine::Fields& fields) { fields("key", key); }

// Relies on Read having set the key. With an empty key the authored text stays.
void L10NTextBehaviour::OnCreate() { RichTextHelper::SetTextL10N(Object().Get<engine::Text>(), key); }

}  // namespace game
