/*
 * Puts a record behind a header and takes it out again. Wrap writes the mark, the length and the
 * checksum. Unwrap compares them with the bytes it is given and answers with a view into those
 * bytes, which must outlive it.
 */
#include "engine/services/checked_file.h"

#include <algorithm>
#include <limits>

#include <zlib.h>

namespace engine::CheckedFile {
namespace {

constexpr std::size_t kLengthAt = kMark.size();
constexpr std::size_t kCheckAt = kLengthAt + 4;
static_assert(kHeaderSize == kCheckAt + 4);

std::uint32_t Crc32(std::span<const std::uint8_t> record) {
    return static_cast<std::uint32_t>(crc32_z(crc32_z(0, Z_NULL, 0), record.data(), record.size()));
}

void PutU32(std::uint8_t* at, std::uint32_t value) {
    // The lowest byte goes first on any machine: 258 is stored as 2, 1, 0, 0.
    for (int shift = 0; shift < 32; shift += 8) *at++ = static_cast<std::uint8_t>(value >> shift);
}

std::uint32_t GetU32(const std::uint8_t* at) {
    std::uint32_t value = 0;
    // Widened before the shift, since a byte promoted to int could reach the sign bit when shifted
    // by 24.
    for (int shift = 0; shift < 32; shift += 8) value |= std::uint32_t{*at++} << shift;
    return value;
}

}  // namespace

Bytes Wrap(std::span<const std::uint8_t> record) {
    if (record.size() > std::numeric_limits<std::uint32_t>::max()) throw FileError("a record too large to check");
    Bytes file(kHeaderSize + record.size());
    std::ranges::copy(kMark, file.begin());
    PutU32(&file[kLengthAt], static_cast<std::uint32_t>(record.size()));
    PutU32(&file[kCheckAt], Crc32(record));
    std::ranges::copy(record, file.begin() + kHeaderSize);
    return file;
}

std::optional<std::span<const std::uint8_t>> Unwrap(std::span<const std::uint8_t> file) {
    const bool marked = file.size() >= kMark.size() && std::ranges::equal(file.first(kMark.size()), kMark);
    if (!marked) return file;
    // Comes before the fields are read: a marked file of 4 to 11 bytes has no whole header.
    if (file.size() < kHeaderSize) return std::nullopt;
    const std::span<const std::uint8_t> record = file.subspan(kHeaderSize);
    if (GetU32(&file[kLengthAt]) != record.size() || GetU32(&file[kCheckAt]) != Crc32(record)) return std::nullopt;
    return record;
}

}  // namespace engine::CheckedFile
