#include "nivra_big_int.h"

#include "nivra_check.h"
#include "synth/nivra/big_int/nivra_magnitude.h"
#include "synth/nivra/big_int/nivra_words.h"

#include <algorithm>

namespace {

/// Writes `count` words of a + b or a - b to `out`, which may be either, and answers the next word.
inline WORD add_words(WORD* out, std::size_t count, NIVRA_WORD_VIEW a, NIVRA_WORD_VIEW b,
                      bool negate_b) {
    const WORD mask = negate_b ? ALL_ONES : 0;
    DOUBLE_WORD sum = negate_b;
    for (std::size_t i = 0; i < count; ++i) {
        sum += DOUBLE_WORD{a[i]} + (b[i] ^ mask);
        out[i] = low_word(sum);
        sum = high_word(sum);
    }
    return low_word(sum) + a.fill() + (b.fill() ^ mask);
}

/// Writes a * b to `out`, which is neither and has as many words as both together.
inline void multiply_words(WORD* out, NIVRA_WORD_VIEW a, NIVRA_WORD_VIEW b) {
    for (std::size_t i = 0; i < b.size(); ++i)
        out[i] = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        out[i + b.size()] = add_multiple(out + i, b.data(), b.size(), a[i]);

    // Read as unsigned, a negative factor is too large by a 1 just above its top word.
    if (a.fill() != 0)
        subtract_multiple(out + a.size(), b.data(), b.size(), 1);
    if (b.fill() != 0)
        subtract_multiple(out + b.size(), a.data(), a.size(), 1);
}

} // namespace

void NIVRA_BIG_INT::store_sum(const NIVRA_BIG_INT& a, const NIVRA_BIG_INT& b, bool negate_b) {
    const NIVRA_WORD_VIEW a_words(a), b_words(b);
    const std::size_t count = std::max(a_words.size(), b_words.size());

    if (count > get_array_size()) {
        // The sum may be shorter than its operands, and then there is no need to grow.
        NIVRA_WORD_BUFFER sum(count + 1);
        sum[count] = add_words(sum.data(), count, a_words, b_words, negate_b);
        store_normalised(sum.data(), count + 1);
        return;
    }

    const WORD top = add_words(m_number_array_begin, count, a_words, b_words, negate_b);
    if (top == sign_fill(m_number_array_begin[count - 1])) {
        resize(normalised_size(m_number_array_begin, count));
    } else if (count < get_array_size()) {
        m_number_array_begin[count] = top;
        resize(count + 1);
    } else {
        push_back(top);
    }
}

void NIVRA_BIG_INT::add(const NIVRA_BIG_INT& a, const NIVRA_BIG_INT& b) {
    store_sum(a, b, /*negate_b=*/false);
    derive_width(a, b, std::int64_t{std::max(a.m_bit_width, b.m_bit_width)} + 1);
}

void NIVRA_BIG_INT::subtract(const NIVRA_BIG_INT& a, const NIVRA_BIG_INT& b) {
    store_sum(a, b, /*negate_b=*/true);
    m_bit_width = UNSIZED;
}

void NIVRA_BIG_INT::negate(const NIVRA_BIG_INT& src) {
    subtract(0, src);
}

void NIVRA_BIG_INT::abs(const NIVRA_BIG_INT& src) {
    if (src.is_negative())
        negate(src);
    else
        assign(src);
}

void NIVRA_BIG_INT::negate() {
    store_sum(0, *this, /*negate_b=*/true);
}

void NIVRA_BIG_INT::increment() {
    store_sum(*this, 1, /*negate_b=*/false);
}

void NIVRA_BIG_INT::decrement() {
    store_sum(*this, 1, /*negate_b=*/true);
}

void NIVRA_BIG_INT::multiply(const NIVRA_BIG_INT& a, const NIVRA_BIG_INT& b) {
    const NIVRA_WORD_VIEW a_words(a), b_words(b);
    if (a_words.size() <= LOCAL_WORDS && b_words.size() <= LOCAL_WORDS) {
        // Most values are this small, and at a fixed size the loops compile to straight code.
        const WORD x[LOCAL_WORDS] = {a_words[0], a_words[1]};
        const WORD y[LOCAL_WORDS] = {b_words[0], b_words[1]};
        WORD product[2 * LOCAL_WORDS];
        multiply_words(product, {x, LOCAL_WORDS, a_words.fill()}, {y, LOCAL_WORDS, b_words.fill()});
        store_normalised(product, 2 * LOCAL_WORDS);
    } else {
        const std::size_t count = a_words.size() + b_words.size();
        NIVRA_WORD_BUFFER product(count);
        multiply_words(product.data(), a_words, b_words);
        store_normalised(product.data(), count);
    }
    derive_width(a, b, std::int64_t{a.m_bit_width} + b.m_bit_width);
}

void NIVRA_BIG_INT::divide_small_int(const NIVRA_BIG_INT& src, unsigned int d) {
    resize(src.get_array_size());
    divide_by_word(m_number_array_begin, src.m_number_array_begin, get_array_size(), d);
}

bool NIVRA_BIG_INT::divide(const NIVRA_BIG_INT& a, const NIVRA_BIG_INT& b) {
    const NIVRA_MAGNITUDE divisor(b);
    if (divisor.size() == 0)
        return false;

    if (divisor.size() == 1 && a.is_positive() && b.is_positive()) {
        divide_small_int(a, divisor[0]);
        auto_resize();
    } else {
        NIVRA_MAGNITUDE dividend(a), quotient(dividend.size());
        dividend.reduce(divisor, quotient);
        store_signed(quotient, a.is_negative() != b.is_negative());
    }
    m_bit_width = a.m_bit_width;
    return true;
}

bool NIVRA_BIG_INT::modulus(const NIVRA_BIG_INT& a, const NIVRA_BIG_INT& b) {
    const NIVRA_MAGNITUDE divisor(b);
    if (divisor.size() == 0)
        return false;

    NIVRA_MAGNITUDE remainder(a), quotient(remainder.size());
    remainder.reduce(divisor, quotient);
    store_signed(remainder, a.is_negative());
    m_bit_width = this == &b ? UNSIZED : b.m_bit_width;
    return true;
}

void NIVRA_BIG_INT::exponentiate(const NIVRA_BIG_INT& a, const NIVRA_BIG_INT& b) {
    NIVRA_BIG_INT power = 1;
    if (b.is_positive()) {
        const NIVRA_WORD_VIEW exponent(b);
        for (std::size_t position = exponent.significant_bits(); position-- > 0;) {
            power.multiply(power, power);
            if (exponent.bit(position))
                power.multiply(power, a);
        }
    }
    assign(power);
}

void NIVRA_BIG_INT::log2(const NIVRA_BIG_INT& operand) {
    NIVRA_CHECK(!operand.is_zero() && operand.is_positive());
    assign(operand.find_significant_bits() - 1);
}
