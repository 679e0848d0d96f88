/// Words, and the loops over them that the big integer's operations share.
#pragma once

#include "nivra_big_int.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <new>

using WORD = std::uint32_t;
using DOUBLE_WORD = std::uint64_t;

constexpr unsigned int WORD_BITS = std::numeric_limits<WORD>::digits;
constexpr unsigned int SIGN_BITS = 1;
constexpr WORD ALL_ONES = std::numeric_limits<WORD>::max();

constexpr DOUBLE_WORD join(WORD high, WORD low) {
    return DOUBLE_WORD{high} << WORD_BITS | low;
}

constexpr WORD high_word(DOUBLE_WORD both) {
    return static_cast<WORD>(both >> WORD_BITS);
}

constexpr WORD low_word(DOUBLE_WORD both) {
    return static_cast<WORD>(both);
}

/// What the words above `top` would hold in a longer copy of the same signed value.
constexpr WORD sign_fill(WORD top) {
    return top >> (WORD_BITS - 1) ? ALL_ONES : 0;
}

/// The position of the highest set bit plus one; 0 for 0.
constexpr unsigned int bit_length(WORD word) {
    return word == 0 ? 0 : WORD_BITS - __builtin_clz(word);
}

/// The words that `bits` take. More than a big integer can count is a failure to allocate.
inline std::size_t words_for(std::uint64_t bits) {
    const std::uint64_t count = (bits + WORD_BITS - 1) / WORD_BITS;
    if (count > std::numeric_limits<std::uint32_t>::max())
        throw std::bad_array_new_length();
    return static_cast<std::size_t>(count);
}

/// How many of `count` words are left without the top ones that only repeat the sign.
inline std::size_t normalised_size(const WORD* words, std::size_t count) {
    while (count > 1 && words[count - 1] == sign_fill(words[count - 2]))
        --count;
    return count;
}

/// Adds `words` times `factor` to `count` words of `target`; answers the carry out of them.
inline WORD add_multiple(WORD* target, const WORD* words, std::size_t count, WORD factor) {
    DOUBLE_WORD carry = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const DOUBLE_WORD sum = DOUBLE_WORD{words[i]} * factor + target[i] + carry;
        target[i] = low_word(sum);
        carry = high_word(sum);
    }
    return low_word(carry);
}

/// Takes `words` times `factor` from `count` words of `target`; answers the borrow out of them.
inline WORD subtract_multiple(WORD* target, const WORD* words, std::size_t count, WORD factor) {
    DOUBLE_WORD borrow = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const DOUBLE_WORD product = DOUBLE_WORD{words[i]} * factor + borrow;
        borrow = DOUBLE_WORD{high_word(product)} + (target[i] < low_word(product));
        target[i] -= low_word(product);
    }
    return low_word(borrow);
}

/// Divides `count` words, read as unsigned, and answers the remainder. `quotient` may be `words`.
inline WORD divide_by_word(WORD* quotient, const WORD* words, std::size_t count, WORD divisor) {
    WORD remainder = 0;
    for (std::size_t i = count; i-- > 0;) {
        const DOUBLE_WORD dividend = join(remainder, words[i]);
        quotient[i] = low_word(dividend / divisor);
        remainder = low_word(dividend % divisor);
    }
    return remainder;
}

/// Reads stored words, and a fill above them. It does not own them, so an operation whose result
/// may be an operand makes room in the result first and takes its views afterwards.
class NIVRA_WORD_VIEW {
public:
    NIVRA_WORD_VIEW(const WORD* words, std::size_t size, WORD fill)
        : m_words(words), m_size(size), m_fill(fill) {}

    /// The value, extended with its sign.
    explicit NIVRA_WORD_VIEW(const NIVRA_BIG_INT& value)
        : NIVRA_WORD_VIEW(value.m_number_array_begin, value.get_array_size(),
                          sign_fill(value.back())) {}

    const WORD* data() const { return m_words; }
    std::size_t size() const { return m_size; }
    WORD fill() const { return m_fill; }

    WORD operator[](std::size_t index) const { return index < m_size ? m_words[index] : m_fill; }

    bool bit(std::size_t position) const {
        return ((*this)[position / WORD_BITS] >> position % WORD_BITS & 1) != 0;
    }

    /// Word `index` of the value shifted right by `n` bits; reads no word below `index`.
    WORD shifted_right(std::size_t index, std::size_t n) const {
        const std::size_t from = index + n / WORD_BITS;
        return low_word(join((*this)[from + 1], (*this)[from]) >> n % WORD_BITS);
    }

    /// Word `index` of the value shifted left by `n` bits; reads no word above `index`.
    WORD shifted_left(std::size_t index, std::size_t n) const {
        if (index < n / WORD_BITS)
            return 0;
        const std::size_t from = index - n / WORD_BITS;
        return high_word(join((*this)[from], from > 0 ? (*this)[from - 1] : 0) << n % WORD_BITS);
    }

    /// The number of bits up to the highest that differs from the fill.
    std::uint64_t significant_bits() const {
        std::size_t top = m_size - 1;
        while (top > 0 && m_words[top] == m_fill)
            --top;
        return std::uint64_t{top} * WORD_BITS + bit_length(m_words[top] ^ m_fill);
    }

private:
    const WORD* m_words = nullptr;
    std::size_t m_size = 0;
    WORD m_fill = 0;
};
