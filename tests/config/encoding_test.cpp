/*
 * Pins down the binary format of the configuration tables byte by byte. Numbers go through the
 * table writer and back through the reader, while other values, whole tables and malformed input
 * are given as bytes and only read. The later tests build on the compact numbers checked first, as
 * these also serve as lengths, counts and keys.
 */
#include <stdexcept>

#include <gmock/gmock.h>

#include "config/row_text.h"
#include "config/table_reader.h"
#include "tools/tablec/table_writer.h"

namespace game {
namespace {

using tablec::Bytes;
using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

// Also checks how many bytes remain, so a reader that takes too few or too many is noticed.
template <class Value>
Value Decode(const Bytes& bytes, std::size_t expectedLeft = 0) {
    ConfigBuffer buffer(bytes);
    Value value{};
    ReadValue(buffer, value);
    EXPECT_EQ(buffer.BytesLeft(), expectedLeft);
    return value;
}

template <class Table>
Table DecodeTable(const Bytes& bytes) {
    return ReadTable<Table>(ConfigBuffer(bytes));
}

template <class Number>
void ExpectEncoding(Number value, const Bytes& bytes) {
    Bytes written;
    tablec::WriteValue(written, value);
    EXPECT_EQ(written, bytes) << value;
    EXPECT_EQ(Decode<Number>(bytes), value);
}

// The leading bits of the first byte tell the length, and the value follows with its high byte
// first. 300 is 0x012C and needs two bytes: 0x80 with 0x01 gives 0x81, then 0x2C. Two bytes end at
// 16383, three start at 16384, and a negative number takes all five.
TEST(Encoding, CompactInts) {
    ExpectEncoding(127, {0x7F});
    ExpectEncoding(128, {0x80, 0x80});
    ExpectEncoding(300, {0x81, 0x2C});
    ExpectEncoding(16383, {0xBF, 0xFF});
    ExpectEncoding(16384, {0xC0, 0x40, 0x00});
    ExpectEncoding(1 << 21, {0xE0, 0x20, 0x00, 0x00});
    ExpectEncoding(268435455, {0xEF, 0xFF, 0xFF, 0xFF});
    ExpectEncoding(268435456, {0xF0, 0x10, 0x00, 0x00, 0x00});
    ExpectEncoding(-1, {0xF0, 0xFF, 0xFF, 0xFF, 0xFF});
    // The low four bits of a five-byte lead are ignored, and a number may be stored longer than it
    // needs to be.
    EXPECT_EQ(Decode<int>({0xFF, 0x00, 0x00, 0x00, 0x2A}), 42);
    EXPECT_EQ(Decode<int>({0x80, 0x05}), 5);
}

TEST(Encoding, CompactLongs) {
    ExpectEncoding<std::int64_t>(-1, Bytes(9, 0xFF));
    // The lead 0xF7 holds the top three bits, here 7, and four bytes follow. Longer forms leave
    // fewer bits in the lead: two in 0xFB, one in 0xFD and none in 0xFE.
    ExpectEncoding<std::int64_t>(0x7'0102'0304, {0xF7, 1, 2, 3, 4});
    ExpectEncoding<std::int64_t>(0x301'0203'0405, {0xFB, 1, 2, 3, 4, 5});
    ExpectEncoding<std::int64_t>(0x1'0102'0304'0506, {0xFD, 1, 2, 3, 4, 5, 6});
    ExpectEncoding<std::int64_t>(0xFF'0102'0304'0506, {0xFE, 0xFF, 1, 2, 3, 4, 5, 6});
    EXPECT_EQ(Decode<std::int64_t>({0xF8, 0x01, 0, 0, 0, 0}), 4294967296);
}

TEST(Encoding, OtherValues) {
    // Floating-point values have their low byte first, unlike the compact numbers.
    EXPECT_EQ(Decode<float>({0, 0, 0x80, 0x3F}), 1.0F);
    EXPECT_EQ(Decode<double>({0, 0, 0, 0, 0, 0, 0xF0, 0x3F}), 1.0);
    EXPECT_TRUE(Decode<bool>({2}));
    EXPECT_EQ(Decode<std::string>({2, 'o', 'k'}), "ok");
    // The length reads as a negative number, which gives an empty string and leaves the x unread.
    EXPECT_EQ(Decode<std::string>({0xF0, 0x80, 0, 0, 0, 'x'}, 1), "");
    EXPECT_THAT(Decode<std::vector<int>>({100, 7, 8}), ElementsAre(7, 8)) << "the count is cut to the bytes left";
}

TEST(Encoding, MalformedValuesThrow) {
    using Dictionary = std::map<int, std::string>;
    EXPECT_THROW(Decode<int>({0xC0, 0x40}), ConfigFormatError);
    EXPECT_THROW(Decode<std::string>({3, 'n', 'o'}), ConfigFormatError);
    // The count of 100 is cut to the four bytes left, but the first float uses them all and the
    // second finds none.
    EXPECT_THROW(Decode<std::vector<float>>({100, 0, 0, 0, 0}), ConfigFormatError);
    EXPECT_THROW(Decode<std::vector<int>>({0xF0, 0xFF, 0xFF, 0xFF, 0xFF}), std::out_of_range);
    // Two entries with the same key 1, each with an empty text.
    EXPECT_THROW(Decode<Dictionary>({2, 1, 0, 1, 0}), std::invalid_argument);
}

TEST(MapTable, KeepsFileOrderAndFindsRowsByKey) {
    // Two rows of three numbers. The byte after them is not read.
    const auto table = DecodeTable<MapTable<DocFeature>>({2, 9, 5, 10, 4, 6, 20, 0xEE});
    ASSERT_EQ(table.DataList().size(), 2U);
    EXPECT_EQ(table.DataList()[0].Id, 9);
    EXPECT_EQ(table.Get(4).ActiveValue, 20);
    // 5 occurs in the first row, but not as its key.
    EXPECT_EQ(table.GetOrDefault(5), nullptr);
    EXPECT_THROW((void)table.Get(5), std::out_of_range);
}

TEST(MapTable, RefusesRepeatedKeysAndSurvivesWildRowCounts) {
    using Table = MapTable<DocPedestrian>;
    EXPECT_THROW(DecodeTable<Table>({2, 1, 7, 1, 8}), std::invalid_argument);
    // The huge count fails as soon as the rows run out of bytes. A negative one, below, gives an
    // empty table, whereas a vector throws.
    EXPECT_THROW(DecodeTable<Table>({0xF0, 0x7F, 0xFF, 0xFF, 0xFF, 1, 7}), ConfigFormatError);
    EXPECT_TRUE(DecodeTable<Table>({0xF0, 0xFF, 0xFF, 0xFF, 0xFF}).DataList().empty());
}

TEST(MapTable, NumberUnitsAreAlsoFoundByTheirExactSymbol) {
    const auto table = DecodeTable<NumberUnitTable>({2, 0, 1, 'K', 1, 1, 'M'});
    EXPECT_EQ(table.Get("M").Id, 1);
    EXPECT_THROW((void)table.Get("m"), std::out_of_range);
    // The ids 0 and 1 differ, so it is the repeated symbol that is refused.
    EXPECT_THROW(DecodeTable<NumberUnitTable>({2, 0, 1, 'K', 1, 1, 'K'}), std::invalid_argument);
}

TEST(OneRowTable, HoldsExactlyOneRow) {
    EXPECT_EQ(DecodeTable<DocRateConfig>({1, 16}).RateFeatureId, 16);
    // No row and two rows fail with the same message.
    for (const Bytes& file : {Bytes{0}, Bytes{2, 16, 17}}) {
        EXPECT_THAT([&] { DecodeTable<DocRateConfig>(file); },
                    ThrowsMessage<ConfigFormatError>(StrEq("table mode=one, but size != 1")));
    }
}

TEST(Row, DebugTextAndTypeId) {
    // Read in order: id 1, 5 times, no image, the text d, then two rewards. Type 2 prints as Gem,
    // while 7 has no name and prints as its number.
    EXPECT_EQ(ToString(Decode<DocGemAd>({1, 5, 0, 1, 'd', 2, 0, 2, 10, 0, 7, 3})),
              "{ Id:1,MaxTimes:5,RewardSet:{ ImagePath:,Desc:d,RewardList:["
              "{ ImagePath:,Type:Gem,IntValue:10,},{ ImagePath:,Type:7,IntValue:3,}],},}");
    EXPECT_EQ(ToString(std::map<int, std::string>{{1, "a"}, {2, "b"}}), "{1:a,2:b,}");
    EXPECT_EQ(GetTypeId<CommonConfig>(), -180055763);
    EXPECT_EQ(GetTypeId<DocWorld>(), -933330764);
}

}  // namespace
}  // namespace game
