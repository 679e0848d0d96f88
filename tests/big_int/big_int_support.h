/// Sets and reads a big integer's exact words through its public interface.
#pragma once

#include "nivra_big_int.h"

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

constexpr int UNSIZED = -1;

/// Everything that a caller can observe of a big integer.
struct STORED {
    /// Least significant first.
    std::vector<std::uint32_t> words;
    int width = UNSIZED;

    bool operator==(const STORED& other) const {
        return words == other.words && width == other.width;
    }
};

inline std::ostream& operator<<(std::ostream& out, const STORED& value) {
    std::ostringstream words;
    for (const std::uint32_t word : value.words)
        words << std::hex << word << ' ';
    return out << "{ " << words.str() << "} width " << value.width;
}

inline NIVRA_BIG_INT make(const STORED& stored) {
    std::string hex;
    for (std::uint32_t word : stored.words)
        for (int digit = 0; digit < 8; ++digit, word /= 16)
            hex += "0123456789ABCDEF"[word % 16];
    std::reverse(hex.begin(), hex.end());

    NIVRA_BIG_INT value(hex, NIVRA_BIG_INT::RADIX_HEX, static_cast<int>(hex.size()) * 4 - 1);
    value.set_bit_width(stored.width);
    return value;
}

inline STORED stored(const NIVRA_BIG_INT& value) {
    // The bit range of an unsized negative value counts every stored bit.
    NIVRA_BIG_INT negative = value;
    if (negative.is_positive())
        negative.not_(negative);
    negative.set_bit_width(UNSIZED);
    std::string hex;
    value.convert_to_string(&hex, NIVRA_BIG_INT::RADIX_HEX, negative.get_bit_range());

    STORED result{{}, value.get_bit_width()};
    for (std::size_t end = hex.size(); end > 0; end -= 8)
        result.words.push_back(
            static_cast<std::uint32_t>(std::stoul(hex.substr(end - 8, 8), nullptr, 16)));
    return result;
}
