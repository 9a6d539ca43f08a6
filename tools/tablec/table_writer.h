// Encodes the tables as the files that the game reads.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "config/tables.h"

namespace tablec {

using Bytes = std::vector<std::uint8_t>;

// Each table's file, by file key.
[[nodiscard]] std::map<std::string, Bytes> EncodeTables(const game::Tables& tables);

// The shortest compact form of each.
void WriteValue(Bytes& out, int value);
void WriteValue(Bytes& out, std::int64_t value);

}  // namespace tablec
