/*
 * Fixes the exact texts the game shows for numbers, durations and filled-in patterns. Most tests
 * are tables of input and expected text run through one function. ToUnit takes its units from the
 * configured tables, and the decimal separator comes from the device of the running engine, so
 * these tests need a game or at least a framework alive around them. A parameterised fixture
 * repeats some cases for devices with other separators.
 */
#include <limits>
#include <ostream>
#include <stdexcept>
#include <tuple>
#include <utility>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "config/number_text.h"
#include "config/text_format.h"
#include "config/time_text.h"
#include "core/time/time_info.h"
#include "tests/config/configured_game.h"

namespace game {
namespace {

using NumberUnitConversion::KeepDecimalPlace;
using NumberUnitConversion::ToUnit;
using Limits = std::numeric_limits<double>;
using NumberTextTest = ConfiguredGame;
using MidnightTest = ConfiguredGame;

// The seconds take the separator from the running engine's device.
class TimeTextTest : public testing::Test {
protected:
    // Alive for the whole test, since formatting seconds asks the running engine for the
    // separator.
    BareFramework framework;
};

TEST_F(NumberTextTest, ShortensToThreeDigitsWithHalvesToEven) {
    // Ties go to the even digit: 0.5 gives 0, 1.5 gives 2 and 122.5K gives 122K. Exactly 1000
    // stays plain, and shortening starts above it. The unit is chosen before rounding, so 999999
    // becomes 999.999K and then 1000K, not 1M. Negative numbers are not shortened, and NaN reads
    // MAX like infinity.
    const std::pair<double, const char*> cases[] = {
        {0.5, "0"},
        {1.5, "2"},
        {-0.4, "0"},
        {-5000, "-5000"},
        {999.4, "999"},
        {999.5, "1000"},
        {1000, "1000"},
        {1000.4, "1K"},
        {1234, "1.23K"},
        {12345, "12.3K"},
        {123456, "123K"},
        {122500, "122K"},
        {999999, "1000K"},
        {1e6, "1M"},
        {1.5e6, "1.5M"},
        {2e17, "200aa"},
        {Limits::max(), "180dt"},
        {Limits::infinity(), "MAX"},
        {Limits::quiet_NaN(), "MAX"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(ToUnit(value), text) << value;
}

TEST_F(NumberTextTest, TheLastUnitIsNeverUsed) {
    // With two rows, thousands still find K, but millions reach the last row and get no suffix:
    // 2.5e6 reads 2.5.
    config->tables->TbNumberUnit = NumberUnitTable({{0, "K"}, {1, "M"}});
    EXPECT_EQ(ToUnit(2500), "2.5K");
    EXPECT_EQ(ToUnit(2.5e6), "2.5");
}

TEST(KeepDecimalPlace, CutsTowardZeroWithinAnInt) {
    EXPECT_EQ(KeepDecimalPlace(2.56, 1), 2.5);
    EXPECT_EQ(KeepDecimalPlace(-2.56, 1), -2.5);
    // The scaled value is held within an int: 1e30 * 10 stops at 2147483647, and dividing by 10
    // gives 214748364.7.
    EXPECT_EQ(KeepDecimalPlace(1e30, 1), 214748364.7);
    EXPECT_EQ(KeepDecimalPlace(Limits::quiet_NaN(), 1), 0);
}

TEST_F(TimeTextTest, WritesEveryFormat) {
    using enum ETimeFormatType;
    // 3725.4 seconds are 1 h 2 min 5.4 s, and 180000 are 2 days 2 hours. Two writes the largest
    // unit alone, and Five drops the hours. Time is rounded to milliseconds first, so 59.9996
    // becomes a full minute while 59.9994 stays at 59 seconds. Six cuts to one decimal, so 3725.49
    // gives 3725.4.
    const std::tuple<ETimeFormatType, double, const char*> cases[] = {
        {None, 3725.4, ""},
        {One, 3725.4, "<sprite name=T_时间> 3725.4s "},
        {Two, 3725.4, "1"},
        {Two, 180000, "2"},
        {Two, 300, "5"},
        {Two, 0.0004, ""},
        {Three, 3725.4, "01H 02M"},
        {Three, 180000, "02D 02H"},
        {Three, 65, "01M 05S"},
        {Four, 3725.4, "01H 02M 05S"},
        {Four, 180060, "02D 02H 01M"},
        {Five, 3725.4, "02:05"},
        {Five, 59.9996, "01:00"},
        {Five, 59.9994, "00:59"},
        {Five, Limits::quiet_NaN(), "00:00"},
        {Six, 3725.49, "3725.4s"},
        {Six, 3, "3s"},
    };
    for (const auto& [type, seconds, text] : cases) EXPECT_EQ(TimeFormat::Translate(type, seconds), text);
    // A value that is no named format throws, whereas None gives an empty text.
    EXPECT_THROW((void)TimeFormat::Translate(ETimeFormatType{7}, 1), std::out_of_range);
    EXPECT_EQ(TimeFormat::HourMinuteSecondFormat(3725.4), "01:02:05");
    EXPECT_EQ(TimeFormat::OneUnitFullFormat(150), "2 minutes");
}

struct SeparatedTexts {
    const char* separator;
    const char* thousands;
    const char* millions;
    const char* seconds;

    // GoogleTest finds this by argument lookup and prints the separator for a parameter instead of
    // four pointers.
    friend void PrintTo(const SeparatedTexts& texts, std::ostream* out) { *out << '"' << texts.separator << '"'; }
};

// A device whose locale separates decimals otherwise than by a point.
class DeviceSeparatorTest : public ConfiguredGame, public testing::WithParamInterface<SeparatedTexts> {
protected:
    DeviceSeparatorTest() : ConfiguredGame(Separating(GetParam().separator)) {}

    // Static because it runs before the base class is constructed. GetParam can be called that
    // early since it is static too.
    static engine::VirtualServices Separating(const char* separator) {
        engine::VirtualServices services;
        services.decimalSeparator = separator;
        return services;
    }
};

TEST_P(DeviceSeparatorTest, SeparatesTheDecimalsOfShortNumbersAndSeconds) {
    using enum ETimeFormatType;
    EXPECT_EQ(ToUnit(1234), GetParam().thousands);
    EXPECT_EQ(ToUnit(1.5e6), GetParam().millions);
    EXPECT_EQ(TimeFormat::Translate(Six, 3725.49), GetParam().seconds);
    EXPECT_EQ(TimeFormat::Translate(One, 3725.49), fmt::format("<sprite name=T_时间> {} ", GetParam().seconds));
    // Whole numbers have nothing to separate, and other texts keep the point.
    EXPECT_EQ(ToUnit(999.5), "1000");
    EXPECT_EQ(ToUnit(123456), "123K");
    EXPECT_EQ(TimeFormat::Translate(Six, 3), "3s");
    EXPECT_EQ(FormatText("{0}", {1.5}), "1.5");
}

// The second separator takes two bytes in UTF-8, so code that handled the separator as a single
// char would fail here.
INSTANTIATE_TEST_SUITE_P(Locales, DeviceSeparatorTest,
                         testing::Values(SeparatedTexts{",", "1,23K", "1,5M", "3725,4s"},
                                         SeparatedTexts{"٫", "1٫23K", "1٫5M", "3725٫4s"}));

TEST_F(MidnightTest, LiesEitherSideOfTheDeviceClock) {
    // The virtual clock starts at local noon.
    EXPECT_EQ(TimeFunction::GetTomorrowMidnightTimestamp() - TimeHelper::ClientNow(), 12 * TimeHelper::Hour);
    EXPECT_EQ(TimeHelper::ClientNow() - TimeFunction::GetMidnightTimestamp(), 12 * TimeHelper::Hour);
}

TEST(FormatText, FillsPlaceholders) {
    // Doubled braces stand for one brace, so {{{0:D3}}} with -7 becomes {-007}. The argument "{0}"
    // is inserted as it is and not expanded again.
    EXPECT_EQ(FormatText("{1}/{0} {{{0:D3}}}", {-7, "{0}"}), "{0}/-7 {-007}");
    // A float product that need not be exactly 15 still reads 15, and a whole double is written
    // without a point.
    EXPECT_EQ(FormatText("+{0}% of {1}", {0.15F * 100, 6400.0}), "+15% of 6400");
    // One argument is passed, so index 1 is already out of range. The others are broken, empty or
    // negative placeholders, an unsupported format and an excessive width.
    for (const char* pattern : {"{1}", "{0", "0}", "{}", "{-1}", "{0:X}", "{0:D99999}"}) {
        EXPECT_THROW((void)FormatText(pattern, {1}), std::invalid_argument) << pattern;
    }
}

}  // namespace
}  // namespace game
