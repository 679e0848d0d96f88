#pragma once

#include "nivra_export.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

class NIVRA_MAGNITUDE;
class NIVRA_WORD_VIEW;

/// A two's-complement integer of any size, for constant arithmetic.
///
/// An operation writes its result into the object on which it is called, and that object may be
/// any of the operands: `x.add(x, y)`. Two things besides the value can be observed.
///
/// The width is a declared number of bits, or -1 for "unsized". It travels with the value but does
/// not limit it. Each operation says which width it leaves; one too large for an `int` becomes -1.
///
/// The stored words are one or more of 32 bits, with the sign in bit 31 of the top one. A value is
/// normalised when it has no more words than it needs. Arithmetic, comparison, shifts and decimal
/// text depend on the value alone, but the bitwise operations and text in the other radixes take
/// the stored words as an unsigned pattern: to them, -1 in one word is not -1 in two.
///
/// Two words fit inside the object. Growing beyond them allocates exactly the words needed and
/// shrinking never reallocates, so a result object is cheap to reuse.
class NIVRA_EXPORT NIVRA_BIG_INT {
public:
    enum RADIX : int { RADIX_HEX = 0, RADIX_DECIMAL = 1, RADIX_OCTAL = 2, RADIX_BINARY = 3 };

    /// An unsized 0.
    NIVRA_BIG_INT();
    NIVRA_BIG_INT(const NIVRA_BIG_INT& other);
    NIVRA_BIG_INT(int value);
    NIVRA_BIG_INT(unsigned int value);
    /// See convert_from_string().
    NIVRA_BIG_INT(const std::string& text, RADIX radix, int width);
    ~NIVRA_BIG_INT();

    /// Takes the width and every stored word of `other`.
    const NIVRA_BIG_INT& assign(const NIVRA_BIG_INT& other);
    /// Unsized, in one word.
    const NIVRA_BIG_INT& assign(int value);
    /// Unsized and never negative, so in two words from 2^31 up.
    const NIVRA_BIG_INT& assign(unsigned int value);
    const NIVRA_BIG_INT& operator=(const NIVRA_BIG_INT& other) { return assign(other); }
    const NIVRA_BIG_INT& operator=(int value) { return assign(value); }
    const NIVRA_BIG_INT& operator=(unsigned int value) { return assign(value); }

    int get_bit_width() const { return m_bit_width; }
    /// Leaves the value as it is.
    void set_bit_width(int width) { m_bit_width = width; }

    /// The width when there is one. Otherwise at least 32: the length of a positive value without
    /// a sign bit, or all the stored bits of a negative one.
    int get_bit_range() const;

    bool is_zero() const;
    bool is_negative() const { return static_cast<std::int32_t>(back()) < 0; }
    /// Zero counts as positive.
    bool is_positive() const { return !is_negative(); }
    bool is_even() const { return !is_odd(); }
    bool is_odd() const { return (*m_number_array_begin & 1) != 0; }

    /// Always writes the lowest word to `*out`. True for an unsized value stored in one word, and
    /// for any width of at most 32, which is trusted whether or not the value fits.
    bool cast_to_int(int* out) const;

    /// \name Arithmetic
    /// Results are exact and, unless stated, normalised.
    /// \{

    /// One bit wider than the wider operand; unsized when either is.
    void add(const NIVRA_BIG_INT& a, const NIVRA_BIG_INT& b);
    /// Always unsized.
    void subtract(const NIVRA_BIG_INT& a, const NIVRA_BIG_INT& b);
    /// Always unsized.
    void negate(const NIVRA_BIG_INT& src);
    /// negate(src) when `src` is negative, else assign(src), which does not normalise.
    void abs(const NIVRA_BIG_INT& src);

    /// These three work in place and keep the width.
    void negate();
    void increment();
    void decrement();

    /// As wide as both operands together; unsized when either is.
    void multiply(const NIVRA_BIG_INT& a, const NIVRA_BIG_INT& b);

    /// The quotient truncated toward zero, with the width of `a`. When `b` is zero, answers false
    /// and changes nothing.
    bool divide(const NIVRA_BIG_INT& a, const NIVRA_BIG_INT& b);

    /// What divide() leaves over: it has the sign of `a` and the width of `b`. When `b` is zero,
    /// answers false and changes nothing. A remainder computed into its divisor is unsized.
    bool modulus(const NIVRA_BIG_INT& a, const NIVRA_BIG_INT& b);

    /// `a` to the power `b`, unsized. A zero or negative exponent gives 1, whatever `a` is.
    void exponentiate(const NIVRA_BIG_INT& a, const NIVRA_BIG_INT& b);

    /// The position of the highest set bit, unsized. An operand below 1 is an internal error.
    void log2(const NIVRA_BIG_INT& operand);

    /// \}
    /// \name Comparison
    /// Of values only: widths and word counts take no part.
    /// \{

    bool operator==(const NIVRA_BIG_INT& other) const { return compare(other) == 0; }
    bool operator!=(const NIVRA_BIG_INT& other) const { return compare(other) != 0; }
    bool operator<(const NIVRA_BIG_INT& other) const { return compare(other) < 0; }
    bool operator<=(const NIVRA_BIG_INT& other) const { return compare(other) <= 0; }
    bool operator>(const NIVRA_BIG_INT& other) const { return compare(other) > 0; }
    bool operator>=(const NIVRA_BIG_INT& other) const { return compare(other) >= 0; }

    bool operator==(int other) const { return compare(other) == 0; }
    bool operator!=(int other) const { return compare(other) != 0; }
    bool operator<(int other) const { return compare(other) < 0; }
    bool operator<=(int other) const { return compare(other) <= 0; }
    bool operator>(int other) const { return compare(other) > 0; }
    bool operator>=(int other) const { return compare(other) >= 0; }

    bool operator==(unsigned int other) const { return compare(other) == 0; }
    bool operator!=(unsigned int other) const { return compare(other) != 0; }
    bool operator<(unsigned int other) const { return compare(other) < 0; }
    bool operator<=(unsigned int other) const { return compare(other) <= 0; }
    bool operator>(unsigned int other) const { return compare(other) > 0; }
    bool operator>=(unsigned int other) const { return compare(other) >= 0; }

    /// \}
    /// \name Shifts
    /// Of this value or of `src`, whose width the result has, by one bit or by `n`. The result is
    /// normalised, except that a count of 0 leaves the words as they are. A negative count is an
    /// internal error. A count that is the result object counts as it stood before the call.
    /// \{

    /// Multiplies by 2^n and loses no bit; `std::bad_alloc` when the result cannot be stored.
    void shift_left() { shift_left(1u); }
    void shift_left(unsigned int n) { shift_left(*this, n); }
    void shift_left(const NIVRA_BIG_INT& src, unsigned int n);
    void shift_left(const NIVRA_BIG_INT& n) { shift_left(*this, n); }
    void shift_left(const NIVRA_BIG_INT& src, const NIVRA_BIG_INT& n);

    /// Divides by 2^n and rounds down, so a large count ends at 0 or -1.
    void shift_right() { shift_right(1u); }
    void shift_right(unsigned int n) { shift_right(*this, n); }
    void shift_right(const NIVRA_BIG_INT& src, unsigned int n);
    void shift_right(const NIVRA_BIG_INT& n) { shift_right(*this, n); }
    void shift_right(const NIVRA_BIG_INT& src, const NIVRA_BIG_INT& n);

    /// \}
    /// \name Fields
    /// Operands are extended with their sign. An answer of false means that nothing was changed.
    /// \{

    /// One bit of `src`, with width 1; the sign for a negative index. False when the result
    /// object's own width, not that of `src`, is set and smaller than `index`.
    bool bit_select(const NIVRA_BIG_INT& src, int index);

    /// The bits of `src` from one index to the other, in either order, with the field's width and
    /// zeros above. It has as many words as the field touches in `src`, so it is negative when it
    /// fills the last of them and ends in a 1. False when an index is negative, or when the result
    /// object's own width, not that of `src`, is set and smaller than the lower index.
    bool bits_select(const NIVRA_BIG_INT& src, int i1, int i2);

    /// `high` above `low`, as wide as both together; false when either is unsized. `low` is cut to
    /// its width, but `high` is not, so the result has the sign of `high`. It has the fewest words
    /// that hold both that value and the whole field.
    bool concat(const NIVRA_BIG_INT& high, const NIVRA_BIG_INT& low);

    /// \}
    /// \name Bitwise operations
    /// The result has as many words as the longer operand and keeps the width that it had. The
    /// shorter operand is extended with zeros, whatever its sign.
    /// \{

    void not_(const NIVRA_BIG_INT& src);
    void and_(const NIVRA_BIG_INT& a, const NIVRA_BIG_INT& b);
    void or_(const NIVRA_BIG_INT& a, const NIVRA_BIG_INT& b);
    void xor_(const NIVRA_BIG_INT& a, const NIVRA_BIG_INT& b);
    void nand(const NIVRA_BIG_INT& a, const NIVRA_BIG_INT& b);
    void nor(const NIVRA_BIG_INT& a, const NIVRA_BIG_INT& b);
    void xnor(const NIVRA_BIG_INT& a, const NIVRA_BIG_INT& b);

    /// \}
    /// \name Text
    /// Writing replaces what `*out` held; a null `out` is an internal error.
    /// \{

    /// Reads an optional sign and digits into an unsized, normalised value; no digits give 0. At
    /// any other character it answers false and holds the digits before it, without the sign.
    bool convert_from_decimal(const std::string& text);

    /// Decimal text is read by convert_from_decimal(), whatever the width.
    ///
    /// Other text is an unsigned pattern, stored in `width / 32 + 1` words with that width. With a
    /// width of 0 or less the value is unsized and the bits of all the digits count as the width.
    /// Binary text is cut to the width. Hexadecimal and octal text is not, and digits that need
    /// more words get them. The value is negative when the digits set the top word's sign bit.
    ///
    /// No character is rejected. In binary text anything but '1' is a 0; elsewhere a character
    /// that is no digit may also set bits of the digits to its left. An unknown radix gives 0.
    void convert_from_string(const std::string& text, RADIX radix, int width);

    /// The digits without leading zeros, after a '-' when the value is negative.
    void convert_to_decimal(std::string* out) const;

    /// Decimal text is written by convert_to_decimal(), whatever the width.
    ///
    /// Other text has just enough digits for `width` bits, in upper case. They show the stored
    /// words, with zeros above the top one whatever the sign. A width of 0 or less, or an unknown
    /// radix, gives an empty text.
    void convert_to_string(std::string* out, RADIX radix, int width) const;
    /// The same, as wide as get_bit_range().
    void convert_to_string(std::string* out, RADIX radix) const;

    /// \}

private:
    friend class NIVRA_WORD_VIEW;

    static constexpr int UNSIZED = -1;
    static constexpr std::size_t LOCAL_WORDS = 2;

    std::uint32_t back() const { return m_number_array_end[-1]; }
    std::uint32_t get_array_size() const {
        return static_cast<std::uint32_t>(m_number_array_end - m_number_array_begin);
    }

    /// New words repeat the sign. Dropping words leaves the storage where it is.
    void resize(std::size_t n) { m_number_array_end = make_room(n) + n; }
    /// The first of at least `n` words that hold the same value. They may have moved.
    std::uint32_t* make_room(std::size_t n) {
        if (n > get_array_size())
            grow(n);
        return m_number_array_begin;
    }
    void grow(std::size_t n);
    void move_to_new_block(std::size_t n);
    void resize_and_zero(std::size_t n);
    void push_back(std::uint32_t word);
    /// Normalises.
    void auto_resize();

    /// The length of a value above zero, without a sign bit.
    unsigned int find_significant_bits() const;
    /// Below, equal to or above zero, as this value is to `other`.
    int compare(const NIVRA_BIG_INT& other) const;

    static int width_or_unsized(std::int64_t width) {
        return width == static_cast<int>(width) ? static_cast<int>(width) : UNSIZED;
    }
    /// Sets a width that was computed from those of two operands, unless either is unsized.
    void derive_width(const NIVRA_BIG_INT& a, const NIVRA_BIG_INT& b, std::int64_t width) {
        const bool sized = a.m_bit_width != UNSIZED && b.m_bit_width != UNSIZED;
        m_bit_width = sized ? width_or_unsized(width) : UNSIZED;
    }
    bool is_narrower_than(int index) const { return m_bit_width != UNSIZED && m_bit_width < index; }

    /// `n` as a machine count. A negative one is reported, with the unshifted `src` as the result.
    std::uint64_t shift_count(const NIVRA_BIG_INT& src, const NIVRA_BIG_INT& n);
    void assign_shifted_left(const NIVRA_BIG_INT& src, std::uint64_t n);
    void assign_shifted_right(const NIVRA_BIG_INT& src, std::uint64_t n);

    /// These set the words and leave the width to the caller.
    void store_normalised(const std::uint32_t* words, std::size_t count);
    void store_signed(NIVRA_MAGNITUDE& magnitude, bool negative);
    void store_sum(const NIVRA_BIG_INT& a, const NIVRA_BIG_INT& b, bool negate_b);
    template <class OPERATION>
    void store_bitwise(const NIVRA_BIG_INT& a, const NIVRA_BIG_INT& b, OPERATION operation);
    /// Divides the words of `src`, read as unsigned, by a non-zero `d`; keeps their number.
    void divide_small_int(const NIVRA_BIG_INT& src, unsigned int d);

    int m_bit_width = UNSIZED;
    std::uint32_t m_local_array[LOCAL_WORDS] = {};
    /// The words in use, least significant first, in either the local array or the heap block.
    std::uint32_t* m_number_array_begin = m_local_array;
    std::uint32_t* m_number_array_end = m_local_array + 1;
    /// The heap block; null while the local array is in use.
    std::unique_ptr<std::uint32_t[]> m_number_array;
};
