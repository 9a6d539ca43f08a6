/*
 * Lays each table out as bytes: a count of rows, then their fields one after another. No names or
 * types are written, so the reader must know the same fields in the same order. Integers, enums
 * and counts take a variable length, while floating-point numbers keep their full width.
 */
#include "tools/tablec/table_writer.h"

#include <bit>
#include <type_traits>

#include "config/table_schema.h"

namespace tablec {
namespace {

// Every following byte adds eight bits and takes one from the first byte; the longest form holds any value.
void WriteCompact(Bytes& out, std::uint64_t value, int mostFollowingBytes) {
    // The first byte's leading ones count the bytes that follow. 300 needs more than 7 bits but
    // fits in 14, so one follows: the first is 0x80 with the top bits 1, or 0x81, then 0x2C.
    int following = 0;
    while (following < mostFollowingBytes && value >> (7 * (following + 1)) != 0) ++following;
    // In the longest form the first byte holds no value bits, and for 64 bits the shift would be
    // by the full width, which is undefined.
    const std::uint64_t topBits = following < mostFollowingBytes ? value >> (8 * following) : 0;
    out.push_back(static_cast<std::uint8_t>(0xFF00U >> following | topBits));
    for (int byte = following - 1; byte >= 0; --byte) out.push_back(static_cast<std::uint8_t>(value >> (8 * byte)));
}

template <class Bits>
void WriteLittleEndian(Bytes& out, Bits bits) {
    for (std::size_t byte = 0; byte < sizeof bits; ++byte) out.push_back(static_cast<std::uint8_t>(bits >> (8 * byte)));
}

}  // namespace

// Going through the unsigned type of the same width keeps a negative number within four following
// bytes: -1 becomes 0xF0 and four times 0xFF.
void WriteValue(Bytes& out, int value) { WriteCompact(out, static_cast<std::uint32_t>(value), sizeof value); }

void WriteValue(Bytes& out, std::int64_t value) { WriteCompact(out, static_cast<std::uint64_t>(value), sizeof value); }

template <class Value>
static void WriteValue(Bytes& out, const Value& value) {
    if constexpr (std::is_same_v<Value, bool> || std::is_same_v<Value, char>) {
        out.push_back(static_cast<std::uint8_t>(value));
    } else if constexpr (std::is_same_v<Value, float>) {
        WriteLittleEndian(out, std::bit_cast<std::uint32_t>(value));
    } else if constexpr (std::is_same_v<Value, double>) {
        WriteLittleEndian(out, std::bit_cast<std::uint64_t>(value));
    } else if constexpr (std::is_enum_v<Value>) {
        WriteValue(out, static_cast<int>(value));
    } else if constexpr (game::TableRow<Value>) {
        // Reordering a row's fields changes the file's layout.
        value.VisitFields([&](const auto&... fields) { (WriteValue(out, fields), ...); });
    } else if constexpr (requires { value.second; }) {
        // An entry of a dictionary: the key, then its value.
        WriteValue(out, value.first);
        WriteValue(out, value.second);
    } else {  // a text, a list or a dictionary
        WriteValue(out, static_cast<int>(value.size()));
        for (const auto& element : value) WriteValue(out, element);
    }
}

std::map<std::string, Bytes> EncodeTables(const game::Tables& tables) {
    std::map<std::string, Bytes> files;
    ForEachField(tables, [&]<class Table>(std::string_view name, const Table& table) {
        Bytes& out = files[game::FileKey<Table>(name)];
        if constexpr (game::KeyedTable<Table>) {
            WriteValue(out, table.DataList());
        } else {
            // Wrapped as a list of one, so that this file also starts with a row count.
            WriteValue(out, std::vector{table});
        }
    });
    return files;
}

}  // namespace tablec
