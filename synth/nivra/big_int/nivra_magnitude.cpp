#include "synth/nivra/big_int/nivra_magnitude.h"

#include <algorithm>

namespace {

/// The next word of a quotient, from the top three words of what is left of the dividend and the
/// top two of the divisor, whose highest bit must be set. Right, or in rare cases one too large.
WORD estimate_quotient_word(DOUBLE_WORD top, WORD third, DOUBLE_WORD divisor) {
    DOUBLE_WORD estimate = std::min<DOUBLE_WORD>(top / high_word(divisor), ALL_ONES);
    DOUBLE_WORD rest = top - estimate * high_word(divisor);
    while (rest <= ALL_ONES && estimate * low_word(divisor) > join(low_word(rest), third)) {
        --estimate;
        rest += high_word(divisor);
    }
    return low_word(estimate);
}

} // namespace

// Knuth's Algorithm D (The Art of Computer Programming, 4.3.1). Only the estimates need the
// operands scaled, so the words that they read are shifted on the way and the rest stay in place.
void NIVRA_MAGNITUDE::reduce(const NIVRA_MAGNITUDE& divisor, NIVRA_MAGNITUDE& quotient) {
    const std::size_t length = divisor.m_size;
    if (m_size < length)
        return;
    const std::size_t steps = m_size - length + 1;

    if (length == 1) {
        m_words[0] = divide_by_word(quotient.m_words.data(), m_words.data(), m_size, divisor[0]);
    } else {
        const unsigned int scale = WORD_BITS - bit_length(divisor[length - 1]);
        const auto scaled_pair = [scale](const NIVRA_WORD_VIEW& words, std::size_t top) {
            return join(words.shifted_left(top, scale), words.shifted_left(top - 1, scale));
        };
        const DOUBLE_WORD divisor_top = scaled_pair(divisor.view(), length - 1);

        m_words[m_size] = 0;
        const NIVRA_WORD_VIEW rest(m_words.data(), m_size + 1, 0);
        for (std::size_t i = steps; i-- > 0;) {
            const std::size_t top = i + length;
            WORD word = estimate_quotient_word(scaled_pair(rest, top),
                                               rest.shifted_left(top - 2, scale), divisor_top);
            if (subtract_multiple(&m_words[i], &divisor.m_words[0], length, word) > m_words[top]) {
                add_multiple(&m_words[i], &divisor.m_words[0], length, 1);
                --word;
            }
            quotient.m_words[i] = word;
        }
    }
    quotient.set_size(steps);
    set_size(length);
}
