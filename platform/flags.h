/// Flag words, and the flags that the hierarchy database and the data model number alike.
#pragma once

#include <limits>

/// A word of flags, each named by its bit number. A bit beyond the word is never set.
template <class ENUM, class WORD>
class HDB_GEN_ENUM_FLAG {
public:
    constexpr HDB_GEN_ENUM_FLAG() = default;
    constexpr explicit HDB_GEN_ENUM_FLAG(WORD word) : m_word(word) {}

    constexpr WORD get_word() const { return m_word; }
    constexpr bool test(ENUM bit) const { return (m_word & mask(bit)) != 0; }
    constexpr void set(ENUM bit) { m_word |= mask(bit); }
    constexpr void clear(ENUM bit) { m_word &= ~mask(bit); }

private:
    static constexpr WORD mask(int bit) {
        return bit < std::numeric_limits<WORD>::digits ? WORD{1} << bit : 0;
    }

    WORD m_word = 0;
};

/// The data model's form of a flag word.
template <class ENUM, class WORD>
struct DCL_GEN_ENUM_FLAG {
    WORD reserved = 0;
    HDB_GEN_ENUM_FLAG<ENUM, WORD> flags;
};

struct SOURCE_FILE_FLAGS {
    enum FLAG_ENUM : unsigned char {
        FLAG_COMPILER_MADE = 5,
        FLAG_ENCRYPTED = 8,
        FLAG_COMPILER_SUPPLIED = 12,
        FLAG_PARTLY_ENCRYPTED = 13,
        FLAG_IP_GENERATED = 18,
    };
};

struct ASSIGNMENT_FLAGS {
    enum FLAG_ENUM : unsigned char {
        FLAG_IS_GENERATED = 5, ///< Made by the compiler, not by the user.
        FLAG_IS_DEFAULT = 9,   ///< Holds the default value of its setting.
    };
};
