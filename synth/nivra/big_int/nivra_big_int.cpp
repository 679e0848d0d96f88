#include "nivra_big_int.h"

#include "nivra_check.h"
#include "synth/nivra/big_int/nivra_magnitude.h"
#include "synth/nivra/big_int/nivra_words.h"

#include <algorithm>
#include <utility>

NIVRA_BIG_INT::NIVRA_BIG_INT() = default;

NIVRA_BIG_INT::NIVRA_BIG_INT(const NIVRA_BIG_INT& other) {
    assign(other);
}

NIVRA_BIG_INT::NIVRA_BIG_INT(int value) : m_local_array{static_cast<WORD>(value)} {}

NIVRA_BIG_INT::NIVRA_BIG_INT(unsigned int value) {
    assign(value);
}

NIVRA_BIG_INT::NIVRA_BIG_INT(const std::string& text, RADIX radix, int width) {
    convert_from_string(text, radix, width);
}

NIVRA_BIG_INT::~NIVRA_BIG_INT() = default;

const NIVRA_BIG_INT& NIVRA_BIG_INT::assign(const NIVRA_BIG_INT& other) {
    if (this != &other) {
        resize(other.get_array_size());
        std::copy(other.m_number_array_begin, other.m_number_array_end, m_number_array_begin);
        m_bit_width = other.m_bit_width;
    }
    return *this;
}

const NIVRA_BIG_INT& NIVRA_BIG_INT::assign(int value) {
    resize(1);
    *m_number_array_begin = static_cast<WORD>(value);
    m_bit_width = UNSIZED;
    return *this;
}

const NIVRA_BIG_INT& NIVRA_BIG_INT::assign(unsigned int value) {
    assign(static_cast<int>(value));
    if (is_negative())
        push_back(0);
    return *this;
}

int NIVRA_BIG_INT::get_bit_range() const {
    if (m_bit_width != UNSIZED)
        return m_bit_width;
    if (is_negative())
        return static_cast<int>(get_array_size() * WORD_BITS);
    return static_cast<int>(is_zero() ? WORD_BITS : std::max(WORD_BITS, find_significant_bits()));
}

bool NIVRA_BIG_INT::is_zero() const {
    for (const WORD* word = m_number_array_begin; word != m_number_array_end; ++word)
        if (*word != 0)
            return false;
    return true;
}

bool NIVRA_BIG_INT::cast_to_int(int* out) const {
    *out = static_cast<int>(*m_number_array_begin);
    return m_bit_width == UNSIZED ? get_array_size() == 1 : m_bit_width <= int{WORD_BITS};
}

unsigned int NIVRA_BIG_INT::find_significant_bits() const {
    NIVRA_CHECK(is_positive() && !is_zero());
    return static_cast<unsigned int>(NIVRA_WORD_VIEW(*this).significant_bits());
}

int NIVRA_BIG_INT::compare(const NIVRA_BIG_INT& other) const {
    if (is_negative() != other.is_negative())
        return is_negative() ? -1 : 1;

    // Values of one sign order as their words do.
    const NIVRA_WORD_VIEW a(*this), b(other);
    for (std::size_t i = std::max(a.size(), b.size()); i-- > 0;)
        if (a[i] != b[i])
            return a[i] < b[i] ? -1 : 1;
    return 0;
}

void NIVRA_BIG_INT::grow(std::size_t n) {
    const std::size_t size = get_array_size();
    const WORD fill = sign_fill(back());
    if (n > LOCAL_WORDS) {
        move_to_new_block(n);
    } else {
        // Only a single word can grow and still fit.
        m_local_array[0] = *m_number_array_begin;
        m_number_array.reset();
        m_number_array_begin = m_local_array;
        m_number_array_end = m_local_array + n;
    }
    std::fill(m_number_array_begin + size, m_number_array_end, fill);
}

void NIVRA_BIG_INT::move_to_new_block(std::size_t n) {
    auto block = std::make_unique<WORD[]>(n);
    std::copy(m_number_array_begin, m_number_array_end, block.get());
    m_number_array = std::move(block);
    m_number_array_begin = m_number_array.get();
    m_number_array_end = m_number_array_begin + n;
}

void NIVRA_BIG_INT::resize_and_zero(std::size_t n) {
    resize(n);
    std::fill_n(m_number_array_begin, n, 0);
}

void NIVRA_BIG_INT::push_back(WORD word) {
    const std::size_t array_size = get_array_size();
    NIVRA_CHECK(array_size > 0);
    if (!m_number_array && array_size < LOCAL_WORDS)
        ++m_number_array_end;
    else
        move_to_new_block(array_size + 1);
    m_number_array_begin[array_size] = word;
}

void NIVRA_BIG_INT::auto_resize() {
    resize(normalised_size(m_number_array_begin, get_array_size()));
}

void NIVRA_BIG_INT::store_normalised(const WORD* words, std::size_t count) {
    count = normalised_size(words, count);
    resize(count);
    for (std::size_t i = 0; i < count; ++i)
        m_number_array_begin[i] = words[i];
}

void NIVRA_BIG_INT::store_signed(NIVRA_MAGNITUDE& magnitude, bool negative) {
    const NIVRA_WORD_VIEW words = magnitude.with_sign(negative);
    store_normalised(words.data(), words.size());
}
