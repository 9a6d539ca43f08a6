// Walking UTF-8 text a character at a time.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// Removes the first character from `text`, which must not be empty. A malformed byte reads as U+FFFD.
char32_t TakeCharacter(std::string_view& text);

void AppendCharacter(std::string& text, char32_t character);
void RemoveLastCharacter(std::string& text);

}  // namespace engine
