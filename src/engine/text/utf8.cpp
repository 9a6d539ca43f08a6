/*
 * Converts between UTF-8 bytes and code points using only the bit patterns of the bytes, with no
 * state kept between calls.
 */
#include "engine/text/utf8.h"

#include <bit>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kLastCharacter = 0x10FFFF;

bool IsContinuation(char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;

    // A lead byte with n leading ones keeps its low 7 - n bits: 0xE2 has three, so the mask 0x0F
    // leaves 2.
    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks a sequence stays in `text`, so the next call reads it afresh.
        if (text.empty() || !IsContinuation(text.front())) return kReplacement;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return character <= kLastCharacter ? character : kReplacement;
}

void AppendCharacter(std::string& text, char32_t character) {
    // U+20AC passes two of the limits, so it gets two continuation bytes and becomes E2 82 AC.
    const int continuations = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
    constexpr char32_t kLeadBits[] = {0x00, 0xC0, 0xE0, 0xF0};
    text += static_cast<char>(kLeadBits[continuations] | character >> 6 * continuations);
    for (int i = continuations - 1; i >= 0; --i) text += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
}

void RemoveLastCharacter(std::string& text) {
    while (!text.empty() && IsContinuation(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
}

}  // namespace engine
