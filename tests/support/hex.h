// Bytes written out in a test.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// Two digits a byte; spaces are for the reader.
[[nodiscard]] inline std::vector<std::uint8_t> FromHex(std::string digits) {
    std::erase(digits, ' ');
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i < digits.size(); i += 2) {
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(digits.substr(i, 2), nullptr, 16)));
    }
    return bytes;
}

}  // namespace game
