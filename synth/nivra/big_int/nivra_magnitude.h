/// Working space for the operations that cannot be done in the words of their result.
#pragma once

#include "synth/nivra/big_int/nivra_words.h"

#include <cstddef>
#include <memory>

/// Words without an initial value, on the stack unless there are very many.
class NIVRA_WORD_BUFFER {
public:
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-member-init): clearing would outweigh most uses.
    explicit NIVRA_WORD_BUFFER(std::size_t count) {
        if (count > STACK_WORDS) {
            m_heap = std::make_unique<WORD[]>(count);
            m_words = m_heap.get();
        }
    }

    NIVRA_WORD_BUFFER(const NIVRA_WORD_BUFFER&) = delete;
    NIVRA_WORD_BUFFER& operator=(const NIVRA_WORD_BUFFER&) = delete;

    WORD* data() { return m_words; }
    WORD& operator[](std::size_t index) { return m_words[index]; }
    const WORD& operator[](std::size_t index) const { return m_words[index]; }

private:
    static constexpr std::size_t STACK_WORDS = 136; // The product of two 2,048-bit values fits.

    WORD m_stack[STACK_WORDS];
    std::unique_ptr<WORD[]> m_heap;
    WORD* m_words = m_stack;
};

/// An unsigned number whose top word is never zero, so that 0 has no words. It cannot grow beyond
/// the room that it is made with.
class NIVRA_MAGNITUDE {
public:
    /// Zero, with room for `capacity` words.
    explicit NIVRA_MAGNITUDE(std::size_t capacity) : m_words(capacity + SPARE_WORDS) {}

    /// The absolute value.
    explicit NIVRA_MAGNITUDE(const NIVRA_BIG_INT& value)
        : NIVRA_MAGNITUDE(NIVRA_WORD_VIEW(value)) {}

    std::size_t size() const { return m_size; }
    WORD operator[](std::size_t index) const { return m_words[index]; }

    /// Becomes itself times `factor` plus `addend`; needs room for one more word.
    void multiply_add(WORD factor, WORD addend) {
        WORD carry = addend;
        for (std::size_t i = 0; i < m_size; ++i) {
            const DOUBLE_WORD product = DOUBLE_WORD{m_words[i]} * factor + carry;
            m_words[i] = low_word(product);
            carry = high_word(product);
        }
        if (carry != 0)
            m_words[m_size++] = carry;
    }

    /// Becomes the quotient and answers the remainder.
    WORD divide(WORD divisor) {
        const WORD remainder = divide_by_word(m_words.data(), m_words.data(), m_size, divisor);
        set_size(m_size);
        return remainder;
    }

    /// Becomes the remainder. `divisor` is not zero; `quotient` is, and has room for size() words.
    void reduce(const NIVRA_MAGNITUDE& divisor, NIVRA_MAGNITUDE& quotient);

    /// Turns the words into those of a two's-complement value, which ends their use as a magnitude.
    NIVRA_WORD_VIEW with_sign(bool negative) {
        m_words[m_size] = 0;
        if (negative)
            copy_negated(m_words.data(), m_size + 1, ALL_ONES);
        return {m_words.data(), m_size + 1, m_words[m_size]};
    }

private:
    /// For a sign, and for the first step of a long division.
    static constexpr std::size_t SPARE_WORDS = 1;

    explicit NIVRA_MAGNITUDE(const NIVRA_WORD_VIEW& value) : NIVRA_MAGNITUDE(value.size()) {
        copy_negated(value.data(), value.size(), value.fill());
        set_size(value.size());
    }

    /// Copies `words`, negated when `mask` is all ones and unchanged when it is zero.
    void copy_negated(const WORD* words, std::size_t count, WORD mask) {
        DOUBLE_WORD sum = mask & 1;
        for (std::size_t i = 0; i < count; ++i) {
            sum += words[i] ^ mask;
            m_words[i] = low_word(sum);
            sum = high_word(sum);
        }
    }

    /// Keeps the first `count` words, less the zeros at their top.
    void set_size(std::size_t count) {
        while (count > 0 && m_words[count - 1] == 0)
            --count;
        m_size = count;
    }

    NIVRA_WORD_VIEW view() const { return {&m_words[0], m_size, 0}; }

    NIVRA_WORD_BUFFER m_words;
    std::size_t m_size = 0;
};
