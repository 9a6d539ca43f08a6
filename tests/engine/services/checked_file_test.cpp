/*
 * Checks the wrapper that lets a damaged save be told from a whole one. Wrap puts a header of 12
 * bytes before the record. Unwrap gives back the record, or the whole input when the mark is
 * absent, or nothing when the mark stands but the rest does not match it.
 */
#include "engine/services/checked_file.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using Record = std::optional<std::span<const std::uint8_t>>;

// No record reads as two bytes that no test expects, which keeps it apart from an empty record.
Bytes Copy(Record record) { return record ? Bytes(record->begin(), record->end()) : Bytes{0xDE, 0xAD}; }

TEST(CheckedFile, TheRecordStandsAsItIsBehindItsHeader) {
    const Bytes record{5, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0};
    const Bytes file = CheckedFile::Wrap(record);
    // The header of every save that players have: the mark, the length and the CRC-32.
    EXPECT_EQ(Bytes(file.begin(), file.begin() + 12), (Bytes{'S', 'L', 'S', '1', 9, 0, 0, 0, 0x12, 0x16, 0xFF, 0x8E}));
    EXPECT_EQ(Bytes(file.begin() + 12, file.end()), record);
    EXPECT_EQ(Copy(CheckedFile::Unwrap(file)), record);
    EXPECT_EQ(Copy(CheckedFile::Unwrap(CheckedFile::Wrap({}))), Bytes{});
}

TEST(CheckedFile, FilesWithoutTheMarkAreAnsweredWhole) {
    for (const Bytes& older : {Bytes{}, Bytes{5}, Bytes{'S', 'L', 'S'}, Bytes{5, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0}}) {
        EXPECT_EQ(Copy(CheckedFile::Unwrap(older)), older);
    }
}

// Behind a damaged mark the file reads as one without the check, and is left for the decoding to refuse.
TEST(CheckedFile, NoFlippedAddedOrLostByteGivesTheRecordBack) {
    const Bytes record{5, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 0x42, 0x17, 0x00, 0x99};
    const Bytes file = CheckedFile::Wrap(record);
    std::vector<Bytes> damaged;
    // Each of the 25 bytes gives eight files with a flipped bit, one cut off before it, one with
    // it doubled and one without it: 275 files.
    for (std::size_t at = 0; at < file.size(); ++at) {
        for (int bit = 0; bit < 8; ++bit) {
            damaged.push_back(file);
            damaged.back()[at] ^= static_cast<std::uint8_t>(1 << bit);
        }
        damaged.emplace_back(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(at));
        damaged.push_back(file);
        damaged.back().insert(damaged.back().begin() + static_cast<std::ptrdiff_t>(at), file[at]);
        damaged.push_back(file);
        damaged.back().erase(damaged.back().begin() + static_cast<std::ptrdiff_t>(at));
    }
    for (const Bytes& bytes : damaged) {
        const Record found = CheckedFile::Unwrap(bytes);
        // Damage can spare the mark: doubling its fourth byte leaves the first four as they were
        // but shifts the length, and that must be refused.
        const bool markSpoilt = bytes.size() < 4 || !std::equal(bytes.begin(), bytes.begin() + 4, file.begin());
        if (markSpoilt) {
            ASSERT_EQ(Copy(found), bytes);
        } else {
            ASSERT_EQ(found, std::nullopt) << testing::PrintToString(bytes);
        }
    }
}

}  // namespace
}  // namespace engine
