#include "nivra_big_int.h"

#include "nivra_check.h"
#include "synth/nivra/big_int/nivra_words.h"

#include <algorithm>
#include <functional>

namespace {

/// More bits than any value can have, so every larger count shifts to the same effect.
constexpr unsigned int SHIFT_LIMIT_BITS = 40;

/// The bits of word `index` that belong to a field of the lowest `width` bits.
WORD field_mask(std::size_t index, std::size_t width) {
    if (index != width / WORD_BITS)
        return index < width / WORD_BITS ? ALL_ONES : 0;
    return (WORD{1} << width % WORD_BITS) - 1;
}

} // namespace

std::uint64_t NIVRA_BIG_INT::shift_count(const NIVRA_BIG_INT& src, const NIVRA_BIG_INT& n) {
    if (n.is_negative()) {
        assign(src);
        NIVRA_INTERNAL_ERROR("n.is_positive()");
    }
    const NIVRA_WORD_VIEW words(n);
    return words.significant_bits() > SHIFT_LIMIT_BITS ? std::uint64_t{1} << SHIFT_LIMIT_BITS
                                                       : join(words[1], words[0]);
}

void NIVRA_BIG_INT::assign_shifted_left(const NIVRA_BIG_INT& src, std::uint64_t n) {
    if (n == 0) {
        assign(src);
        return;
    }
    if (src.is_zero())
        n = 0; // However far it goes, it takes one word.

    const std::size_t count = words_for(NIVRA_WORD_VIEW(src).significant_bits() + n + SIGN_BITS);
    WORD* const out = make_room(count);
    const NIVRA_WORD_VIEW words(src);
    const std::size_t zeros = n / WORD_BITS;
    const unsigned int shift = n % WORD_BITS;
    WORD upper = words[count - zeros - 1];
    for (std::size_t i = count - zeros - 1; i > 0; --i) {
        const WORD lower = words.data()[i - 1];
        out[zeros + i] = high_word(join(upper, lower) << shift);
        upper = lower;
    }
    out[zeros] = upper << shift;
    std::fill_n(out, zeros, 0);
    resize(count);
    m_bit_width = src.m_bit_width;
}

void NIVRA_BIG_INT::assign_shifted_right(const NIVRA_BIG_INT& src, std::uint64_t n) {
    if (n == 0) {
        assign(src);
        return;
    }
    // A result that is also `src` cannot grow, so the view outlasts making room.
    const NIVRA_WORD_VIEW words(src);
    const std::size_t count = words_for(std::max(words.significant_bits(), n) - n + SIGN_BITS);
    WORD* const out = make_room(count);
    for (std::size_t i = 0; i < count; ++i)
        out[i] = words.shifted_right(i, n);
    resize(count);
    m_bit_width = src.m_bit_width;
}

void NIVRA_BIG_INT::shift_left(const NIVRA_BIG_INT& src, unsigned int n) {
    assign_shifted_left(src, n);
}

void NIVRA_BIG_INT::shift_left(const NIVRA_BIG_INT& src, const NIVRA_BIG_INT& n) {
    assign_shifted_left(src, shift_count(src, n));
}

void NIVRA_BIG_INT::shift_right(const NIVRA_BIG_INT& src, unsigned int n) {
    assign_shifted_right(src, n);
}

void NIVRA_BIG_INT::shift_right(const NIVRA_BIG_INT& src, const NIVRA_BIG_INT& n) {
    assign_shifted_right(src, shift_count(src, n));
}

bool NIVRA_BIG_INT::bit_select(const NIVRA_BIG_INT& src, int index) {
    if (is_narrower_than(index))
        return false;
    const bool bit = index < 0 ? src.is_negative() : NIVRA_WORD_VIEW(src).bit(index);
    assign(bit ? 1 : 0);
    m_bit_width = 1;
    return true;
}

bool NIVRA_BIG_INT::bits_select(const NIVRA_BIG_INT& src, int i1, int i2) {
    const auto [low, high] = std::minmax(i1, i2);
    if (low < 0 || is_narrower_than(low))
        return false;

    const std::int64_t width = std::int64_t{high} - low + 1;
    const std::size_t count = high / WORD_BITS - low / WORD_BITS + 1;
    WORD* const out = make_room(count);
    const NIVRA_WORD_VIEW words(src);
    for (std::size_t i = 0; i < count; ++i)
        out[i] = words.shifted_right(i, low) & field_mask(i, width);
    resize(count);
    m_bit_width = width_or_unsized(width);
    return true;
}

bool NIVRA_BIG_INT::concat(const NIVRA_BIG_INT& high, const NIVRA_BIG_INT& low) {
    if (high.m_bit_width == UNSIZED || low.m_bit_width == UNSIZED)
        return false;

    const std::size_t low_bits = std::max(low.m_bit_width, 0);
    const std::size_t high_bits = std::max(high.m_bit_width, 0);
    const std::uint64_t value_bits = NIVRA_WORD_VIEW(high).significant_bits() + SIGN_BITS;
    const std::size_t field_words = words_for(low_bits + high_bits);
    const std::size_t count = std::max(field_words, words_for(low_bits + value_bits));

    WORD* const out = make_room(count);
    const NIVRA_WORD_VIEW high_words(high), low_words(low);
    for (std::size_t i = count; i-- > 0;)
        out[i] = high_words.shifted_left(i, low_bits) | (low_words[i] & field_mask(i, low_bits));
    resize(std::max(field_words, normalised_size(out, count)));
    derive_width(high, low, std::int64_t{high.m_bit_width} + low.m_bit_width);
    return true;
}

template <class OPERATION>
void NIVRA_BIG_INT::store_bitwise(const NIVRA_BIG_INT& a, const NIVRA_BIG_INT& b,
                                  OPERATION operation) {
    // Taken first, since an operand that is also the result is about to be extended with its sign.
    const std::size_t a_size = a.get_array_size(), b_size = b.get_array_size();
    const std::size_t count = std::max(a_size, b_size);
    resize(count);
    const NIVRA_WORD_VIEW a_words(a.m_number_array_begin, a_size, 0);
    const NIVRA_WORD_VIEW b_words(b.m_number_array_begin, b_size, 0);
    for (std::size_t i = 0; i < count; ++i)
        m_number_array_begin[i] = operation(a_words[i], b_words[i]);
}

void NIVRA_BIG_INT::not_(const NIVRA_BIG_INT& src) {
    resize(src.get_array_size());
    std::transform(src.m_number_array_begin, src.m_number_array_end, m_number_array_begin,
                   std::bit_not<WORD>());
}

void NIVRA_BIG_INT::and_(const NIVRA_BIG_INT& a, const NIVRA_BIG_INT& b) {
    store_bitwise(a, b, [](WORD x, WORD y) { return x & y; });
}

void NIVRA_BIG_INT::or_(const NIVRA_BIG_INT& a, const NIVRA_BIG_INT& b) {
    store_bitwise(a, b, [](WORD x, WORD y) { return x | y; });
}

void NIVRA_BIG_INT::xor_(const NIVRA_BIG_INT& a, const NIVRA_BIG_INT& b) {
    store_bitwise(a, b, [](WORD x, WORD y) { return x ^ y; });
}

void NIVRA_BIG_INT::nand(const NIVRA_BIG_INT& a, const NIVRA_BIG_INT& b) {
    store_bitwise(a, b, [](WORD x, WORD y) { return ~(x & y); });
}

void NIVRA_BIG_INT::nor(const NIVRA_BIG_INT& a, const NIVRA_BIG_INT& b) {
    store_bitwise(a, b, [](WORD x, WORD y) { return ~(x | y); });
}

void NIVRA_BIG_INT::xnor(const NIVRA_BIG_INT& a, const NIVRA_BIG_INT& b) {
    store_bitwise(a, b, [](WORD x, WORD y) { return ~(x ^ y); });
}
