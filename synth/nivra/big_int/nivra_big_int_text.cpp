#include "nivra_big_int.h"

#include "nivra_check.h"
#include "synth/nivra/big_int/nivra_magnitude.h"
#include "synth/nivra/big_int/nivra_words.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace {

/// Decimal text is converted in groups of as many digits as always fit in a word.
constexpr std::size_t GROUP_DIGITS = 9;
constexpr WORD GROUP_BASE = 1'000'000'000;

bool is_decimal_digit(char character) {
    return character >= '0' && character <= '9';
}

WORD hex_value(signed char code) {
    if (is_decimal_digit(code))
        return code - '0';
    // 'G' and the marks between '9' and 'A' count from 'A'; every other stray counts from 'a'.
    return code - (code > '9' && code <= 'G' ? 'A' : 'a') + 10;
}

WORD octal_value(signed char code) {
    return code - '0';
}

WORD binary_value(signed char code) {
    return code == '1';
}

/// A radix in which each digit stands for a fixed number of bits.
struct PATTERN_RADIX {
    unsigned int digit_bits = 0;
    /// For a character that is no digit, this may have more bits than a digit.
    WORD (*value_of)(signed char) = nullptr;
};

std::optional<PATTERN_RADIX> pattern_radix(NIVRA_BIG_INT::RADIX radix) {
    switch (radix) {
    case NIVRA_BIG_INT::RADIX_HEX:
        return PATTERN_RADIX{4, hex_value};
    case NIVRA_BIG_INT::RADIX_OCTAL:
        return PATTERN_RADIX{3, octal_value};
    case NIVRA_BIG_INT::RADIX_BINARY:
        return PATTERN_RADIX{1, binary_value};
    default:
        return std::nullopt;
    }
}

/// Sets the bits of `digits` in `words`, of which there are enough for them.
void read_pattern(std::string_view digits, PATTERN_RADIX radix, WORD* words) {
    std::size_t position = 0;
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        const unsigned int shift = position % WORD_BITS;
        const DOUBLE_WORD bits = DOUBLE_WORD{radix.value_of(static_cast<signed char>(*digit))}
                                 << shift;
        words[position / WORD_BITS] |= low_word(bits);
        if (shift + radix.digit_bits > WORD_BITS)
            words[position / WORD_BITS + 1] |= high_word(bits);
        position += radix.digit_bits;
    }
}

} // namespace

bool NIVRA_BIG_INT::convert_from_decimal(const std::string& text) {
    const char* next = text.c_str();
    const bool minus = *next == '-';
    if (minus || *next == '+')
        ++next;

    NIVRA_MAGNITUDE magnitude(text.size() / GROUP_DIGITS + 1);
    while (is_decimal_digit(*next)) {
        WORD group = 0, scale = 1;
        for (; scale < GROUP_BASE && is_decimal_digit(*next); scale *= 10)
            group = group * 10 + (*next++ - '0');
        magnitude.multiply_add(scale, group);
    }

    const bool complete = next == text.c_str() + text.size();
    store_signed(magnitude, minus && complete);
    m_bit_width = UNSIZED;
    return complete;
}

void NIVRA_BIG_INT::convert_from_string(const std::string& text, RADIX radix, int width) {
    if (radix == RADIX_DECIMAL) {
        convert_from_decimal(text);
        return;
    }

    if (const auto pattern = pattern_radix(radix)) {
        const std::size_t budget = width > 0 ? width : text.size() * pattern->digit_bits;
        std::string_view digits = text;
        if (radix == RADIX_BINARY && digits.size() > budget)
            digits.remove_prefix(digits.size() - budget);
        resize_and_zero(
            words_for(std::max(budget + SIGN_BITS, digits.size() * pattern->digit_bits)));
        read_pattern(digits, *pattern, m_number_array_begin);
    } else {
        assign(0);
    }
    m_bit_width = width > 0 ? width : UNSIZED;
}

void NIVRA_BIG_INT::convert_to_decimal(std::string* out) const {
    NIVRA_CHECK_TEXT(out, "output != NULL");
    out->clear();

    // The digits come least significant first, and only the last group stops short of its zeros.
    NIVRA_MAGNITUDE rest(*this);
    do {
        WORD group = rest.divide(GROUP_BASE);
        const std::size_t digits = rest.size() != 0 ? GROUP_DIGITS : 1;
        for (std::size_t i = 0; i < digits || group != 0; ++i, group /= 10)
            out->push_back(static_cast<char>('0' + group % 10));
    } while (rest.size() != 0);

    if (is_negative())
        out->push_back('-');
    std::reverse(out->begin(), out->end());
}

void NIVRA_BIG_INT::convert_to_string(std::string* out, RADIX radix, int width) const {
    if (radix == RADIX_DECIMAL) {
        convert_to_decimal(out);
        return;
    }

    NIVRA_CHECK_TEXT(out, "output != NULL");
    out->clear();
    const auto pattern = pattern_radix(radix);
    if (!pattern || width <= 0)
        return;

    const NIVRA_WORD_VIEW words(m_number_array_begin, get_array_size(), 0);
    const WORD digit_mask = (WORD{1} << pattern->digit_bits) - 1;
    out->resize((width - 1) / pattern->digit_bits + 1);
    std::size_t position = 0;
    for (auto digit = out->rbegin(); digit != out->rend(); ++digit) {
        *digit = "0123456789ABCDEF"[words.shifted_right(0, position) & digit_mask];
        position += pattern->digit_bits;
    }
}

void NIVRA_BIG_INT::convert_to_string(std::string* out, RADIX radix) const {
    convert_to_string(out, radix, get_bit_range());
}
