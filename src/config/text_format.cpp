/*
 * Turns numbers into text and fills numbered placeholders in a pattern. FormatText walks a view
 * that shrinks from the front, and the helpers each bite a piece off it. Arguments arrive already
 * converted to text, so padding works on characters, not on numbers.
 */
#include "config/text_format.h"

#include <charconv>
#include <cstddef>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/engine.h"

namespace game {
namespace {

// Leaves `text` untouched when the prefix does not match, so callers can try one prefix after
// another.
bool Consume(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

// A byte holds any sensible index or width.
bool ConsumeNumber(std::string_view& text, unsigned char& number) {
    // Without a leading digit `end` stays at the start, and above 255 it stands behind the digits;
    // both count as failure.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return error == std::errc{};
}

void AppendPadded(std::string& text, std::string_view number, std::size_t digits) {
    // The sign goes before the zeros and does not count towards the width: "-5" at two digits
    // becomes "-05".
    if (Consume(number, "-")) text += '-';
    if (number.size() < digits) text.append(digits - number.size(), '0');
    text += number;
}

// Moves the placeholder at the front of `rest`, filled, to the end of `text`. False when there is no valid one.
bool FillPlaceholder(std::string_view& rest, TextArguments arguments, std::string& text) {
    unsigned char index = 0;
    unsigned char digits = 0;
    // The index is checked before it is used to reach an argument. On failure `rest` may be partly
    // consumed and `text` partly extended, so the caller must give up on both.
    if (!Consume(rest, "{") || !ConsumeNumber(rest, index) || index >= arguments.size()) return false;
    if (Consume(rest, ":D") && !ConsumeNumber(rest, digits)) return false;
    AppendPadded(text, arguments.begin()[index].text, digits);
    return Consume(rest, "}");
}

}  // namespace

std::string NumberText(float value) { return fmt::format("{:.7g}", value); }

std::string NumberText(double value) { return fmt::format("{:.15g}", value); }

std::string DeviceNumberText(double value) {
    std::string text = NumberText(value);
    // A whole number has no point and passes through unchanged.
    if (const std::size_t point = text.find('.'); point != std::string::npos) {
        text.replace(point, 1, engine::Engine::Current().GetServices().decimalSeparator);
    }
    return text;
}

std::string FormatText(std::string_view pattern, TextArguments arguments) {
    std::string text;
    std::string_view rest = pattern;
    while (!rest.empty()) {
        const char next = rest.front();
        // Going byte by byte is enough for UTF-8, where no byte of a longer character equals a
        // brace.
        if (next != '{' && next != '}') {
            text += next;
            rest.remove_prefix(1);
        } else if (Consume(rest, "{{") || Consume(rest, "}}")) {
            text += next;
        } else if (!FillPlaceholder(rest, arguments, text)) {
            throw std::invalid_argument(
                fmt::format("'{}' has a placeholder that {} argument(s) cannot fill", pattern, arguments.size()));
        }
    }
    return text;
}

}  // namespace game
