/*
 * Edits a string from typed characters and shows it in a label, with a bar at the end while
 * selected. Type goes through SetValue, which redraws and then reports the change.
 */
#include "engine/ui/text_field.h"

#include "engine/assets/fields.h"
#include "engine/engine.h"
#include "engine/text/utf8.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text.h"

namespace engine {

void TextField::Read(Fields& fields) {
    fields.Required("label", label_);
    fields("placeholder", placeholder_);
    fields("value", value_);
    fields("maxBytes", maxBytes_);
    Button::Read(fields);
}

void TextField::SetValue(std::string_view value) {
    if (value == value_) return;
    value_ = value;
    Show();
    onValueChanged.Emit(value_);
}

void TextField::Type(char32_t character) {
    std::string edited = value_;
    if (character == '\b') RemoveLastCharacter(edited);
    if (character >= ' ') AppendCharacter(edited, character);
    // The limit is in UTF-8 bytes: with 63 of 64 used, a two-byte letter is refused whole. Erasing
    // skips the limit, since SetValue does not enforce it.
    if (AcceptsInput() && (character == '\b' || std::ssize(edited) <= maxBytes_)) SetValue(edited);
}

void TextField::OnUpdate(float /*deltaTime*/) {
    const bool selected = Engine::Current().GetEventSystem().Selected().Get() == &Object();
    if (std::exchange(selected_, selected) != selected) Show();
}

void TextField::Show() {
    if (label_) label_->SetText(selected_ ? value_ + '|' : value_);
    if (placeholder_) placeholder_->SetActive(value_.empty() && !selected_);
}

}  // namespace engine
