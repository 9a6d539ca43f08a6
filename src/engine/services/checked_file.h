// The bytes of a file that must never be read wrong: a record behind a check that finds any byte of it changed,
// added or lost. The record stands in the file as it is, for anyone who reads it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "engine/services/file_store.h"

namespace engine::CheckedFile {

inline constexpr std::array<std::uint8_t, 4> kMark{'S', 'L', 'S', '1'};
inline constexpr std::size_t kHeaderSize = kMark.size() + 8;

// The header, then the record: the mark, the record's length and its CRC-32, both little-endian.
[[nodiscard]] Bytes Wrap(std::span<const std::uint8_t> record);

// The record inside bytes that Wrap made; empty when the header or the record is damaged. Bytes that do not begin
// with the mark are answered whole: files written before they carried the check, which only decoding can judge. A
// damaged mark makes one of those too, whose first bytes are then the header's, for the decoding to refuse.
[[nodiscard]] std::optional<std::span<const std::uint8_t>> Unwrap(std::span<const std::uint8_t> file);

}  // namespace engine::CheckedFile
