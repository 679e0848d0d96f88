/// Reads any text as a big integer and checks that writing the value loses nothing. The first byte
/// of the input chooses the radix, the second is a signed width, and the rest is the text.

#include "nivra_big_int.h"

#include "nivra_check.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace {

constexpr std::size_t HEADER_BYTES = 2;
constexpr int RADIX_CHOICES = 5; // One of them is no radix.

/// A plain run of decimal digits comes back as it was, less its leading zeros.
void check_digits(const std::string& text) {
    NIVRA_BIG_INT value;
    if (!value.convert_from_decimal("+" + text) || text.empty())
        return;
    std::string written;
    value.convert_to_decimal(&written);
    NIVRA_CHECK(written == text.substr(std::min(text.find_first_not_of('0'), text.size() - 1)));
}

void check_round_trips(NIVRA_BIG_INT value) {
    std::string text;
    value.convert_to_decimal(&text);
    NIVRA_CHECK(NIVRA_BIG_INT(text, NIVRA_BIG_INT::RADIX_DECIMAL, 0) == value);

    value.abs(value);
    value.set_bit_width(-1);
    for (const auto radix :
         {NIVRA_BIG_INT::RADIX_HEX, NIVRA_BIG_INT::RADIX_OCTAL, NIVRA_BIG_INT::RADIX_BINARY}) {
        value.convert_to_string(&text, radix);
        NIVRA_CHECK(NIVRA_BIG_INT(text, radix, 0) == value);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < HEADER_BYTES)
        return 0;
    const auto radix = static_cast<NIVRA_BIG_INT::RADIX>(data[0] % RADIX_CHOICES);
    const int width = static_cast<std::int8_t>(data[1]);
    const std::string text(data + HEADER_BYTES, data + size);

    const NIVRA_BIG_INT value(text, radix, width);
    std::string written;
    value.convert_to_string(&written, radix, width);
    check_round_trips(value);
    check_digits(text);
    return 0;
}
