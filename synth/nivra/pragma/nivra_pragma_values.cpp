#include "synth/nivra/pragma/nivra_pragma_values.h"

#include <cstring>
#include <vector>

namespace {

int hex_digit_value(char character) {
    if (character >= '0' && character <= '9')
        return character - '0';
    if (character >= 'a' && character <= 'f')
        return character - 'a' + 10;
    return character;
}

} // namespace

std::string nivra_normalize_nested_quotes(std::string_view body) {
    struct OPEN_QUOTE {
        std::size_t count;   ///< The length of the run that it was written behind.
        std::size_t removed; ///< How much of that run the value drops.
    };
    std::vector<OPEN_QUOTE> open = {{0, 0}};

    // A run is backslashes, and the quotes among them that come too early to close anything.
    std::size_t run = 0;
    std::string value;
    value.reserve(body.size());
    for (const char character : body) {
        const OPEN_QUOTE innermost = open.back();
        if (character == '\\' || (character == '"' && run < innermost.count)) {
            ++run;
        } else {
            if (character == '"' && run > innermost.count) {
                open.push_back({run, run - innermost.count - 1});
                value.erase(value.size() - run, open.back().removed);
            } else if (character == '"') {
                open.pop_back();
                value.erase(value.size() - run, innermost.removed);
            }
            run = 0;
        }
        value += character;
    }
    return value;
}

std::size_t nivra_decode_hex(std::string_view digits, char* out) {
    const std::size_t count = digits.size() / 2;
    for (std::size_t i = 0; i < count; ++i)
        out[i] = static_cast<char>(hex_digit_value(digits[2 * i]) * 16 +
                                   hex_digit_value(digits[2 * i + 1]));
    out[count] = '\0';
    return std::strlen(out);
}
