/*
 * Pins down edge cases of NIVRA_BIG_INT with hand-picked operands. make() builds a value from
 * exact words and stored() reads one back, so comparisons cover the word count and the width too:
 * a surplus leading word fails even where the number is right. An expected STORED without a second
 * member is UNSIZED.
 */
#include "tests/big_int/big_int_support.h"
#include "tests/support/test_support.h"

#include <climits>
#include <new>

namespace {

constexpr std::uint32_t ONES = 0xFFFFFFFF, TOP_BIT = 0x80000000;

TEST(BigInt, MachineIntegersAreUnsizedAndKeepTheirSign) {
    EXPECT_EQ(stored({}), (STORED{{0}}));
    EXPECT_EQ(stored(INT_MIN), (STORED{{TOP_BIT}}));
    // Unsigned 0x80000000 needs a zero word above it, or bit 31 would read as the sign and give
    // INT_MIN.
    EXPECT_EQ(stored(TOP_BIT), (STORED{{TOP_BIT, 0}}));

    NIVRA_BIG_INT once_long = make({{1, 2, 3}, 70});
    EXPECT_EQ(stored(once_long = TOP_BIT), (STORED{{TOP_BIT, 0}}));
    EXPECT_EQ(stored(once_long = -2), (STORED{{ONES - 1}}));
}

TEST(BigInt, BitRangeAndCastTrustTheWidth) {
    // A width that is set decides alone: {0, 0x100} casts at width 0 or 32, and {7} does not at
    // width 33. Without one the range follows the words: 0x100 in the second word is bit 40, so
    // 41, while a negative value counts all its stored bits, here 64.
    const struct {
        STORED value;
        int range;
        bool casts;
    } cases[] = {
        {{{0}}, 32, true},
        {{{ONES}}, 32, true},
        {{{5, 0}}, 32, false},
        {{{TOP_BIT, 0}}, 32, false},
        {{{0, 0x100, 0}}, 41, false},
        {{{0, 0xFFFFFF00}}, 64, false},
        {{{ONES, ONES, ONES}}, 96, false},
        {{{0, 0x100}, 0}, 0, true},
        {{{0, 0x100}, 32}, 32, true},
        {{{7}, 33}, 33, false},
    };
    for (const auto& c : cases) {
        int out = 99;
        EXPECT_EQ(make(c.value).get_bit_range(), c.range) << c.value;
        EXPECT_EQ(make(c.value).cast_to_int(&out), c.casts) << c.value;
        // `out` receives the lowest word even where the cast reports false.
        EXPECT_EQ(out, static_cast<int>(c.value.words[0])) << c.value;
    }
}

TEST(BigInt, ADividendOverwrittenByAZeroQuotientKeepsItsWidth) {
    const struct {
        STORED dividend, divisor;
    } cases[] = {
        {{{5}, 8}, {{7}, 9}},       {{{5}, 8}, {{8}, 9}},    {{{5}, 8}, {{16}, 9}},
        {{{5}, 8}, {{ONES, 0}, 9}}, {{{5}, 8}, {{0, 1}, 9}}, {{{0}, 8}, {{1}, 9}},
        {{{0, 1}, 8}, {{1, 1}, 9}},
    };
    for (const auto& c : cases) {
        NIVRA_BIG_INT value = make(c.dividend);
        EXPECT_TRUE(value.divide(value, make(c.divisor)));
        EXPECT_EQ(stored(value), (STORED{{0}, 8})) << c.dividend << " by " << c.divisor;
    }
}

TEST(BigInt, LongDivisionTakesBackAQuotientWordThatWasOneTooLarge) {
    // The top words alone suggest 4; only the divisor's lowest word shows that to be too much.
    const NIVRA_BIG_INT dividend = make({{3, 0, TOP_BIT, 0}}), divisor = make({{1, 0, 0x20000000}});
    // The dividend is 2^95 + 3 and the divisor 2^93 + 1. Four times the divisor is 2^95 + 4, one
    // too many, so the quotient is 3 and the remainder 2^93.
    NIVRA_BIG_INT result;
    result.divide(dividend, divisor);
    EXPECT_EQ(stored(result), (STORED{{3}}));
    result.modulus(dividend, divisor);
    EXPECT_EQ(stored(result), (STORED{{0, 0, 0x20000000}}));
}

TEST(BigInt, PowersTakeAnyExponent) {
    // The exponent is also the target. {ONES} is -1, for which 1 is expected. {0, 0, 1} is 2^64:
    // reading only its lowest word would give 0 to the 0, which is 1.
    const struct {
        int base;
        STORED exponent;
        int power;
    } cases[] = {
        {-2, {{3, 0}, 8}, -8},
        {7, {{ONES}, 8}, 1},
        {0, {{0, 0, 1}}, 0},
        {-1, {{1, 0, 1}}, -1},
    };
    for (const auto& c : cases) {
        NIVRA_BIG_INT value = make(c.exponent);
        value.exponentiate(c.base, value);
        EXPECT_EQ(stored(value), stored(c.power)) << c.base << " to " << c.exponent;
    }
}

TEST(BigInt, AWidthThatOverflowsBecomesUnsized) {
    const NIVRA_BIG_INT widest = make({{3}, INT_MAX});
    NIVRA_BIG_INT result;
    result.add(widest, widest);
    EXPECT_EQ(stored(result), (STORED{{6}}));
    result.multiply(widest, widest);
    EXPECT_EQ(stored(result), (STORED{{9}}));
}

TEST(BigInt, AShiftByItselfUsesTheCountFromBeforeTheCall) {
    NIVRA_BIG_INT value = 3;
    value.shift_left(value);
    EXPECT_EQ(stored(value), (STORED{{24}}));
    value.shift_left(make({{1}, 8}), value);
    EXPECT_EQ(stored(value), (STORED{{1 << 24}, 8}));
    value = 2;
    value.shift_right(40, value);
    EXPECT_EQ(stored(value), (STORED{{10}}));
}

TEST(BigInt, HugeShiftsEndAtOnce) {
    // The counts are 2^39 and 2^64 + 1; cut to the lowest word they would be 0 and 1 and shift
    // almost nothing.
    for (const NIVRA_BIG_INT& huge : {make({{0, 0x80}}), make({{1, 0, 1}})}) {
        NIVRA_BIG_INT value;
        value.shift_right(make({{1, 2, 3}}), huge);
        EXPECT_EQ(stored(value), (STORED{{0}}));
        value.shift_left(huge);
        EXPECT_EQ(stored(value), (STORED{{0}}));
        value.shift_right(make({{1, 2, TOP_BIT}}), huge);
        EXPECT_EQ(stored(value), (STORED{{ONES}}));
        EXPECT_THROW(value.shift_left(huge), std::bad_alloc);
        EXPECT_EQ(stored(value), (STORED{{ONES}}));
    }
}

TEST(BigInt, ANegativeIndexIsTheSignBitButStartsNoField) {
    NIVRA_BIG_INT result = 99;
    EXPECT_FALSE(result.bits_select(-5, 3, -1));
    EXPECT_FALSE(result.bits_select(-5, INT_MIN, INT_MAX));
    EXPECT_EQ(stored(result), (STORED{{99}}));
    EXPECT_TRUE(result.bit_select(-6, -1));
    EXPECT_EQ(stored(result), (STORED{{1}, 1}));
    EXPECT_TRUE(result.bit_select(5, INT_MIN));
    EXPECT_EQ(stored(result), (STORED{{0}, 1}));
}

TEST(BigInt, ConcatenationIsExactAtWordBoundaries) {
    // In the second case the low part fills 31 bits, so the lowest bit of 0x12345 lands in bit 31
    // and 0x91A2 is the rest. In the fifth only the low operand is cut to its width: -2 * 16 + 5
    // is -27, or 0xFFFFFFE5.
    const struct {
        STORED high, low, joined;
    } cases[] = {
        {{{5}, 3}, {{3}, 2}, {{23}, 5}},
        {{{0x12345}, 20}, {{0xABCDEF}, 31}, {{0x80ABCDEF, 0x91A2}, 51}},
        {{{1}, 1}, {{ONES}, 32}, {{ONES, 1}, 33}},
        {{{0}, 40}, {{ONES}, 64}, {{ONES, ONES, 0, 0}, 104}},
        {{{ONES - 1}, 4}, {{0xF5}, 4}, {{0xFFFFFFE5}, 8}},
        {{{5}, 3}, {{3}, -2}, {{5}, 1}},
    };
    for (const auto& c : cases) {
        NIVRA_BIG_INT result;
        EXPECT_TRUE(result.concat(make(c.high), make(c.low)));
        EXPECT_EQ(stored(result), c.joined);
    }
}

TEST(BigInt, MisuseIsAnInternalError) {
    NIVRA_BIG_INT value;
    EXPECT_INTERNAL_ERROR(value.log2(0), "!operand.is_zero() && operand.is_positive()");
    EXPECT_INTERNAL_ERROR(value.log2(-4), "!operand.is_zero() && operand.is_positive()");
    EXPECT_INTERNAL_ERROR(value.shift_left(NIVRA_BIG_INT(-1)), "n.is_positive()");
    EXPECT_INTERNAL_ERROR(value.shift_right(8, NIVRA_BIG_INT(-1)), "n.is_positive()");
    // The operand 8 is already stored when the check on the count fails.
    EXPECT_EQ(stored(value), (STORED{{8}}));
    EXPECT_INTERNAL_ERROR(value.convert_to_decimal(nullptr), "output != NULL");
    EXPECT_INTERNAL_ERROR(value.convert_to_string(nullptr, NIVRA_BIG_INT::RADIX_HEX),
                          "output != NULL");
}

} // namespace
