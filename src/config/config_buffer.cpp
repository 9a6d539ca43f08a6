/*
 * Reads values off the front of a shrinking span. Each read ends in Take, which checks the length
 * and cuts the bytes off, so values have to be asked for in the order they were written. Whole
 * numbers, string lengths and counts share the compact form, while floats and doubles have a fixed
 * size and are little-endian.
 */
#include "config/config_buffer.h"

#include <algorithm>
#include <bit>

namespace game {

std::int32_t ConfigBuffer::ReadInt() { return static_cast<std::int32_t>(ReadCompact(sizeof(std::int32_t))); }

std::int64_t ConfigBuffer::ReadLong() { return static_cast<std::int64_t>(ReadCompact(sizeof(std::int64_t))); }

float ConfigBuffer::ReadFloat() {
    return std::bit_cast<float>(static_cast<std::uint32_t>(ReadLittleEndian(sizeof(float))));
}

double ConfigBuffer::ReadDouble() { return std::bit_cast<double>(ReadLittleEndian(sizeof(double))); }

bool ConfigBuffer::ReadBool() { return Take(1)[0] != 0; }

std::string ConfigBuffer::ReadString() {
    // A negative length reads as an empty string, unlike a negative count, which throws.
    const auto bytes = Take(static_cast<std::size_t>(std::max(ReadInt(), 0)));
    return {bytes.begin(), bytes.end()};
}

std::size_t ConfigBuffer::ReadCount() {
    const std::int32_t count = ReadInt();
    if (count < 0) throw std::out_of_range("a list or dictionary has a negative count");
    return std::min(static_cast<std::size_t>(count), BytesLeft());
}

std::span<const std::uint8_t> ConfigBuffer::Take(std::size_t count) {
    if (count > left_.size()) throw ConfigFormatError("a value runs past the end of the table file");
    const auto taken = left_.first(count);
    left_ = left_.subspan(count);
    return taken;
}

std::uint64_t ConfigBuffer::ReadCompact(int mostFollowingBytes) {
    const std::uint8_t first = Take(1)[0];
    // For the bytes 0x81 0x2C there is one leading one bit, so one byte follows: the first leaves
    // 1, and 1 * 256 + 44 is 300.
    const int following = std::min(std::countl_one(first), mostFollowingBytes);
    // In the longest form these bits end up above the value's width, and so drop out.
    std::uint64_t value = first & (0x7F >> following);
    for (const std::uint8_t byte : Take(static_cast<std::size_t>(following))) value = value << 8 | byte;
    return value;
}

std::uint64_t ConfigBuffer::ReadLittleEndian(std::size_t size) {
    const auto bytes = Take(size);
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < size; ++i) value |= std::uint64_t{bytes[i]} << (8 * i);
    return value;
}

}  // namespace game
