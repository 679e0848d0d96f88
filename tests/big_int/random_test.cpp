/// Every operation on seeded random operands, against a model that computes with cpp_int.

#include "tests/big_int/big_int_support.h"
#include "tests/support/test_support.h"

#include <boost/multiprecision/cpp_int.hpp>

#include <array>
#include <random>

namespace {

using EXACT = boost::multiprecision::number<boost::multiprecision::cpp_int::backend_type,
                                            boost::multiprecision::et_off>;

constexpr int ROUNDS = 1500;

EXACT two_to(std::size_t power) {
    return EXACT(1) << power;
}

// The remainder of cpp_int takes the sign of the dividend, so a negative one is moved up by the
// modulus to get two's complement bits: -5 with 4 bits leaves -5, then 11.
EXACT low_bits(const EXACT& value, std::size_t count) {
    const EXACT rest = value % two_to(count);
    return rest < 0 ? rest + two_to(count) : rest;
}

// Rounds down, as an arithmetic shift does, because taking off the low bits makes the division
// exact: -5 by 1 becomes -6 / 2 = -3, where plain division would give -2.
EXACT floor_shift(const EXACT& value, std::size_t count) {
    return (value - low_bits(value, count)) / two_to(count);
}

int length(const EXACT& value) {
    return value == 0 ? 0 : static_cast<int>(msb(abs(value))) + 1;
}

STORED in_words(const EXACT& value, std::size_t count, int width) {
    STORED result{{}, width};
    // low_bits() makes the value non-negative first, so masking and shifting yield two's
    // complement words; -1 in two words is 0xFFFFFFFF twice.
    for (EXACT rest = low_bits(value, 32 * count); count > 0; --count, rest >>= 32)
        result.words.push_back(static_cast<std::uint32_t>(rest & 0xFFFFFFFF));
    return result;
}

std::size_t fewest_words(const EXACT& value) {
    // Leaves room for the sign bit. -2^31 fits one word, and the + 1 gives it length 31, so 31 /
    // 32 + 1 = 1; 2^31 has length 32 and needs 2.
    return length(value < 0 ? value + 1 : value) / 32 + 1;
}

STORED normalised(const EXACT& value, int width) {
    return in_words(value, fewest_words(value), width);
}

struct OPERAND : STORED {
    explicit OPERAND(const STORED& from) : STORED(from) {
        // import_bits() expects the most significant word first, hence the reverse iterators. The
        // top bit of the last word is the sign, so there must be at least one word; {0,
        // 0xFFFFFFFF} has pattern 2^64 - 2^32 and value -2^32.
        import_bits(pattern, words.rbegin(), words.rend());
        value = words.back() >> 31 ? pattern - two_to(32 * words.size()) : pattern;
    }

    /// The words read as unsigned, and as signed.
    EXACT pattern, value;
};

class BigIntRandom : public testing::Test {
protected:
    unsigned int below(unsigned int limit) { return static_cast<unsigned int>(random() % limit); }

    /// Rich in the words at which carries and signs turn, and often longer than it needs to be.
    STORED random_operand(std::size_t count) {
        constexpr std::uint32_t EDGES[] = {0, 1, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFF};
        STORED operand{{}, below(4) == 0 ? UNSIZED : static_cast<int>(below(100))};
        while (operand.words.size() < count) {
            const auto any = static_cast<std::uint32_t>(random());
            // About two words in three are edge values. The rest are random, and about half of
            // those are shifted right by 0 to 31 bits to vary their length.
            operand.words.push_back(below(3) != 0 ? EDGES[below(5)] : any >> below(2) * below(32));
        }
        return operand;
    }

    STORED random_operand() { return random_operand(1 + below(below(2) != 0 ? 2 : 7)); }

    std::mt19937 random{1};
};

/// Runs every operation into `target`, with `first` and `second` as the indices of its operands.
void check_operations(const std::array<STORED, 3>& objects, int target, int first, int second,
                      unsigned int n, unsigned int m) {
    const OPERAND before(objects[target]), a(objects[first]), b(objects[second]);
    SCOPED_TRACE(testing::Message()
                 << "into " << before << ", a " << a << ", b " << b << ", objects " << target
                 << first << second << ", n " << n << ", m " << m);

    std::array<NIVRA_BIG_INT, 3> live = {make(objects[0]), make(objects[1]), make(objects[2])};
    NIVRA_BIG_INT& r = live[target];
    // `r` may be the same object as `x` or `y`, which is the aliasing under test. `reset` has no &
    // and so is a copy; take_result() puts it back after each operation, which restores an aliased
    // operand as well.
    const NIVRA_BIG_INT &x = live[first], &y = live[second], reset = r;
    const auto take_result = [&] {
        STORED result = stored(r);
        r = reset;
        return result;
    };
#define EXPECT_RESULT(call, expected) EXPECT_EQ((r.call, take_result()), expected)
#define EXPECT_RESULT_IF(succeeds, call, expected)                                                 \
    EXPECT_EQ(r.call, succeeds);                                                                   \
    EXPECT_EQ(take_result(), (succeeds) ? (expected) : objects[target]) << #call

    const bool sized = a.width != UNSIZED && b.width != UNSIZED;
    EXPECT_RESULT(assign(x), objects[first]);
    EXPECT_RESULT(add(x, y),
                  normalised(a.value + b.value, sized ? std::max(a.width, b.width) + 1 : UNSIZED));
    EXPECT_RESULT(subtract(x, y), normalised(a.value - b.value, UNSIZED));
    EXPECT_RESULT(negate(x), normalised(-a.value, UNSIZED));
    EXPECT_RESULT(abs(x), a.value < 0 ? normalised(-a.value, UNSIZED) : objects[first]);
    // The forms that work in place keep the target's width, while negate(x) drops it.
    EXPECT_RESULT(negate(), normalised(-before.value, before.width));
    EXPECT_RESULT(increment(), normalised(before.value + 1, before.width));
    EXPECT_RESULT(decrement(), normalised(before.value - 1, before.width));
    EXPECT_RESULT(multiply(x, y),
                  normalised(a.value * b.value, sized ? a.width + b.width : UNSIZED));

    EXPECT_RESULT_IF(b.value != 0, divide(x, y), normalised(a.value / b.value, a.width));
    // The remainder takes the divisor's width, except where the target is the divisor itself.
    EXPECT_RESULT_IF(b.value != 0, modulus(x, y),
                     normalised(a.value % b.value, target == second ? UNSIZED : b.width));
    EXPECT_RESULT(exponentiate(x, n % 12), normalised(pow(a.value, n % 12), UNSIZED));
    if (a.value > 0) {
        EXPECT_RESULT(log2(x), normalised(length(a.value) - 1, UNSIZED));
    }

    // A shift by zero is a plain copy with any surplus words kept; other counts give the fewest
    // words.
    const STORED left = n == 0 ? objects[first] : normalised(a.value * two_to(n), a.width);
    const STORED right = n == 0 ? objects[first] : normalised(floor_shift(a.value, n), a.width);
    EXPECT_RESULT(shift_left(x, n), left);
    EXPECT_RESULT(shift_right(x, n), right);
    EXPECT_RESULT(shift_left(x, make({{n, 0, 0}})), left);
    EXPECT_RESULT(shift_right(x, make({{n, 0, 0}})), right);
    EXPECT_RESULT(shift_left(), normalised(before.value * 2, before.width));
    EXPECT_RESULT(shift_right(), normalised(floor_shift(before.value, 1), before.width));

    const int low = std::min(n, m), high = std::max(n, m), field = high - low + 1;
    // Whether a field can be selected depends on the width the target had before the call, not on
    // that of `x`.
    const bool reaches = before.width == UNSIZED || before.width >= low;
    const EXACT from_low = floor_shift(a.value, low);
    EXPECT_RESULT_IF(reaches, bit_select(x, low), normalised(low_bits(from_low, 1), 1));
    // The word count follows the indices, not the field: bits 10 to 70 are 61 bits and would fit 2
    // words, but 70 / 32 - 10 / 32 + 1 = 3.
    EXPECT_RESULT_IF(reaches, bits_select(x, n, m),
                     in_words(low_bits(from_low, field), high / 32 - low / 32 + 1, field));

    const int width = a.width + b.width;
    // Only the low operand is cut to its width; the high one keeps its sign and any bits beyond
    // its width, so the result can need more words than the widths suggest.
    const EXACT joined = sized ? a.value * two_to(b.width) + low_bits(b.value, b.width) : 0;
    EXPECT_RESULT_IF(
        sized, concat(x, y),
        in_words(joined, std::max<std::size_t>((width + 31) / 32, fewest_words(joined)), width));

    // Patterns are unsigned, so the shorter operand is filled up with zeros even if it is
    // negative. For the inverted forms, -1 - bits is the complement across all words of the longer
    // operand.
    const auto bitwise = [&](const EXACT& bits) {
        return in_words(bits, std::max(a.words.size(), b.words.size()), before.width);
    };
    EXPECT_RESULT(not_(x), in_words(-1 - a.value, a.words.size(), before.width));
    EXPECT_RESULT(and_(x, y), bitwise(a.pattern & b.pattern));
    EXPECT_RESULT(or_(x, y), bitwise(a.pattern | b.pattern));
    EXPECT_RESULT(xor_(x, y), bitwise(a.pattern ^ b.pattern));
    EXPECT_RESULT(nand(x, y), bitwise(-1 - (a.pattern & b.pattern)));
    EXPECT_RESULT(nor(x, y), bitwise(-1 - (a.pattern | b.pattern)));
    EXPECT_RESULT(xnor(x, y), bitwise(-1 - (a.pattern ^ b.pattern)));

    EXPECT_RESULT_IF(true, convert_from_decimal(a.value.str()), normalised(a.value, UNSIZED));
    std::string decimal = "stale";
    x.convert_to_decimal(&decimal);
    EXPECT_EQ(decimal, a.value.str());
}

TEST_F(BigIntRandom, ResultsAreExactWhicheverOperandTheyOverwrite) {
    // Target, first and second operand: all distinct, target as first, target as second, one
    // object for all three, and one object for both operands.
    constexpr int ALIASINGS[][3] = {{0, 1, 2}, {0, 0, 1}, {0, 1, 0}, {0, 0, 0}, {0, 1, 1}};
    for (int round = 0; round < ROUNDS && !HasFailure(); ++round) {
        const std::array<STORED, 3> objects = {random_operand(), random_operand(),
                                               random_operand()};
        const unsigned int n = below(2) != 0 ? below(4) * 32 : below(200), m = below(200);
        for (const auto& [target, first, second] : ALIASINGS)
            check_operations(objects, target, first, second, n, m);
    }
}

TEST_F(BigIntRandom, ResultsAreExactAroundTheLargestSizeComputedOnTheStack) {
    for (std::size_t words = 132; words < 140 && !HasFailure(); ++words)
        check_operations({STORED{{0}}, random_operand(words), random_operand(3)}, 0, 1, 2, 1, 70);
}

template <class LEFT, class RIGHT>
std::array<bool, 6> comparisons(const LEFT& a, const RIGHT& b) {
    return {a == b, a != b, (a < b), a <= b, (a > b), a >= b};
}

TEST_F(BigIntRandom, ComparisonsSeeOnlyTheValue) {
    for (int round = 0; round < ROUNDS && !HasFailure(); ++round) {
        const OPERAND a(random_operand()), b(random_operand());
        SCOPED_TRACE(testing::Message() << a << " with " << b);
        const NIVRA_BIG_INT x = make(a);
        // The same word is compared as unsigned and as signed: 0xFFFFFFFF is 4294967295 in one and
        // -1 in the other.
        const std::uint32_t word = b.words[0];
        EXPECT_EQ(comparisons(x, make(b)), comparisons(a.value, b.value));
        // Eight words are more than random_operand() makes, so this is the same value with surplus
        // words and a width of its own; it must compare equal.
        EXPECT_EQ(comparisons(x, make(in_words(a.value, 8, 5))), comparisons(0, 0));
        EXPECT_EQ(comparisons(x, word), comparisons(a.value, word));
        EXPECT_EQ(comparisons(x, int(word)), comparisons(a.value, int(word)));
        EXPECT_EQ(x.is_zero(), a.value == 0);
        EXPECT_EQ(x.is_even(), a.value % 2 == 0);
    }
}

} // namespace
