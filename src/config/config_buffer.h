// Decodes the values of one table file. The file has no header and names nothing: its reader knows the schema.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>

namespace game {

struct ConfigFormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The bytes must outlive the buffer. A read that runs past their end throws ConfigFormatError.
class ConfigBuffer {
public:
    explicit ConfigBuffer(std::span<const std::uint8_t> bytes) : left_(bytes) {}

    [[nodiscard]] std::size_t BytesLeft() const { return left_.size(); }

    // Whole numbers are compact: the leading one bits of the first byte count the bytes that follow it, most
    // significant first.
    std::int32_t ReadInt();
    std::int64_t ReadLong();

    float ReadFloat();
    double ReadDouble();
    bool ReadBool();
    std::string ReadString();

    // The length of a list or dictionary, cut to the bytes left so that a corrupt one cannot ask for much memory.
    // Throws std::out_of_range when it is negative.
    std::size_t ReadCount();

private:
    std::span<const std::uint8_t> Take(std::size_t count);
    std::uint64_t ReadCompact(int mostFollowingBytes);
    std::uint64_t ReadLittleEndian(std::size_t size);

    std::span<const std::uint8_t> left_;
};

}  // namespace game
