/*
 * Words and throws the errors for MapTable. The int forms turn the key into text and pass it to
 * the string forms, so a missing 7 is reported as the key '7'.
 */
#include "config/map_table.h"

#include <stdexcept>
#include <string>

#include <fmt/core.h>

namespace game {

void ThrowMissingRow(std::string_view rowType, int key) { ThrowMissingRow(rowType, std::to_string(key)); }

void ThrowMissingRow(std::string_view rowType, std::string_view key) {
    throw std::out_of_range(fmt::format("there is no {} with the key '{}'", rowType, key));
}

void ThrowDuplicateKey(std::string_view rowType, int key) { ThrowDuplicateKey(rowType, std::to_string(key)); }

void ThrowDuplicateKey(std::string_view rowType, std::string_view key) {
    throw std::invalid_argument(fmt::format("{} has the key '{}' twice", rowType, key));
}

}  // namespace game
