// Fills the placeholders of a text that is only known at run time, such as a localised one.
#pragma once

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>

namespace game {

// The shortest plain text of a number, at the precision of its type: 0.15f * 100 is "15", not "15.000001".
[[nodiscard]] std::string NumberText(float value);
[[nodiscard]] std::string NumberText(double value);
// The same with the device's decimal separator, for the numbers that the player reads as the device writes them.
[[nodiscard]] std::string DeviceNumberText(double value);

// A value for a placeholder, as text.
struct TextArgument {
    TextArgument(std::string_view value) : text(value) {}
    TextArgument(const std::string& value) : text(value) {}
    TextArgument(const char* value) : text(value) {}
    TextArgument(std::integral auto value) : text(std::to_string(value)) {}
    TextArgument(std::floating_point auto value) : text(NumberText(value)) {}

    std::string text;
};

using TextArguments = std::initializer_list<TextArgument>;

// "{1}" is the second argument, "{0:D2}" pads a whole number to two digits, and "{{" and "}}" are braces.
// Throws std::invalid_argument for a malformed placeholder or one without an argument.
[[nodiscard]] std::string FormatText(std::string_view pattern, TextArguments arguments);

}  // namespace game
