/*
 * Checks how text becomes a big integer and how a big integer is written back as text. Pattern
 * readings go through expect_readings, which compares the stored words, lowest first, together
 * with the width. Decimal reading is also tested by itself, because it reports whether it got
 * through the whole text. The last test goes the other way and writes stored values in each radix.
 */
#include "tests/big_int/big_int_support.h"
#include "tests/support/test_support.h"

#include <optional>

namespace {

using namespace std::string_literals;
using RADIX = NIVRA_BIG_INT::RADIX;

// UNKNOWN is a radix that the conversions do not handle: reading with it gives 0 and keeps the
// width, and writing with it gives an empty text.
constexpr RADIX HEX = NIVRA_BIG_INT::RADIX_HEX, DECIMAL = NIVRA_BIG_INT::RADIX_DECIMAL,
                OCTAL = NIVRA_BIG_INT::RADIX_OCTAL, BINARY = NIVRA_BIG_INT::RADIX_BINARY,
                UNKNOWN = static_cast<RADIX>(9);
constexpr std::uint32_t ONES = 0xFFFFFFFF;

struct READING {
    std::string text;
    RADIX radix;
    int width;
    STORED value;
};

void expect_readings(std::initializer_list<READING> cases) {
    for (const READING& c : cases) {
        // The old words and the width 77 must leave no trace, so a used value has to end up equal
        // to one constructed from the same text.
        NIVRA_BIG_INT used = make({{ONES, ONES, ONES}, 77});
        used.convert_from_string(c.text, c.radix, c.width);
        EXPECT_EQ(stored(used), c.value) << c.text;
        EXPECT_EQ(stored({c.text, c.radix, c.width}), c.value) << c.text;
    }
}

TEST(BigIntText, DecimalReadingStopsAtTheFirstOtherCharacter) {
    // `complete` is the expected return value. The minus sign takes effect only when the whole
    // text was read, so "-12x3" leaves 12. The colon directly follows '9' in ASCII and tests the
    // upper bound of the digits.
    const struct {
        std::string text;
        bool complete;
        int value;
    } cases[] = {
        {"", true, 0},
        {"-", true, 0},
        {"+0000000000000000000042", true, 42},
        {"-12x3", false, 12},
        {"-7\0"s, false, 7},
        {" 1", false, 0},
        {"+-1", false, 0},
        {"1234567890:", false, 1234567890},
    };
    for (const auto& c : cases) {
        NIVRA_BIG_INT value = make({{1, 2, 3}, 8});
        EXPECT_EQ(value.convert_from_decimal(c.text), c.complete) << c.text;
        EXPECT_EQ(stored(value), stored(c.value)) << c.text;
    }
}

TEST(BigIntText, TheWidthDecidesTheWordsOfAPattern) {
    // A pattern whose top bit fills a word gets a zero word above it if the width leaves room for
    // one. Negative widths act like 0. Octal digits may straddle words: the 5 stands at bit 30 and
    // sets bits 30 and 32, and the leading 7 sets bits 63 to 65.
    expect_readings({
        {"fF", HEX, 4, {{255}, 4}},
        {"FFFFFFFF", HEX, 0, {{ONES, 0}}},
        {"FFFFFFFF", HEX, 31, {{ONES}, 31}},
        {"FFFFFFFF", HEX, 32, {{ONES, 0}, 32}},
        {"9aBcDeF012", HEX, -70, {{0xBCDEF012, 0x9A}}},
        {"", HEX, 0, {{0}}},
        {"7000000000050000000001", OCTAL, 0, {{0x40000001, 0x80000001, 3}}},
        {"1010", BINARY, 2, {{2}, 2}},
        {"1010", BINARY, 40, {{10, 0}, 40}},
        {std::string(32, '1'), BINARY, 0, {{ONES, 0}}},
        {std::string(70, '1'), BINARY, 31, {{ONES >> 1}, 31}},
        {"-300", DECIMAL, 4, {{ONES - 299}}},
        {"12", UNKNOWN, 40, {{0}, 40}},
    });
}

TEST(BigIntText, DigitsBeyondTheWidthGetTheWordsTheyNeed) {
    // The number of digits decides, not the value: nine hex digits take two words even for 1. No
    // zero word is added on top here.
    expect_readings({
        {"30000000200000001", HEX, 8, {{1, 2, 3}, 8}},
        {"000000001", HEX, 8, {{1, 0}, 8}},
        {"FFFFFFFFFFFFFFFF", HEX, 8, {{ONES, ONES}, 8}},
        {"77777777777", OCTAL, 8, {{ONES, 1}, 8}},
    });
}

TEST(BigIntText, StrayCharactersInAPatternStillSetBits) {
    // In hex, ':' to 'G' count as the character less 55, and other strays as the character less
    // 87: 'G' is 16, 'H' is -15 and '-' is -42. Digits are joined by OR, so octal "19" gives 8 | 9
    // = 9. In binary, just '1' sets a bit.
    expect_readings({
        {":", HEX, 0, {{3}}},
        {"G0", HEX, 0, {{0x100}}},
        {"H", HEX, 0, {{ONES - 14}}},
        {"z", HEX, 0, {{35}}},
        {"-1", HEX, 40, {{0xFFFFFD61, 0}, 40}},
        {"G0000000", HEX, 0, {{0, 0}}},
        {"\xE9", HEX, 0, {{ONES - 109}}},
        {"19", OCTAL, 0, {{9}}},
        {"-1", OCTAL, 40, {{0xFFFFFFE9, 0}, 40}},
        {"1x21", BINARY, 0, {{9}}},
    });
}

TEST(BigIntText, PatternsAreWrittenWithZerosAboveTheStoredWords) {
    // Without a `width` the value's own width applies, rounded up to whole digits: 10 bits make
    // three hex digits, "0FF". The digit above the stored words is 0 even for a negative value, as
    // the width 33 shows.
    const struct {
        STORED value;
        RADIX radix;
        std::optional<int> width;
        std::string text;
    } cases[] = {
        {{{ONES}}, HEX, {}, "FFFFFFFF"},
        {{{ONES}}, OCTAL, {}, "37777777777"},
        {{{ONES}}, BINARY, {}, std::string(32, '1')},
        {{{0, 1}}, HEX, {}, "100000000"},
        {{{0, 1}}, OCTAL, {}, "40000000000"},
        {{{255}, 10}, HEX, {}, "0FF"},
        {{{255}, 10}, BINARY, {}, "0011111111"},
        {{{ONES - 4}, 33}, HEX, {}, "0FFFFFFFB"},
        {{{0x40000001, 0x80000001, 3}}, OCTAL, 64, "7000000000050000000001"},
        {{{0xABC}}, HEX, 5, "BC"},
        {{{ONES - 299}}, DECIMAL, 0, "-300"},
        {{{5}}, HEX, 0, ""},
        {{{5}}, OCTAL, -9, ""},
        {{{5}}, UNKNOWN, 8, ""},
    };
    for (const auto& c : cases) {
        std::string text = "stale";
        if (c.width)
            make(c.value).convert_to_string(&text, c.radix, *c.width);
        else
            make(c.value).convert_to_string(&text, c.radix);
        EXPECT_EQ(text, c.text) << c.value;
    }
}

} // namespace
