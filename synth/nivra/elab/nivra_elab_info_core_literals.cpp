// The types of parameters: how a value of each is spelled, and how it is written as a literal.

#include "nivra_elab_info_core.h"

#include "nivra_check.h"
#include "synth/nivra/common/nivra_debug.h"
#include "synth/nivra/elab/nivra_elab_support.h"

#include <algorithm>
#include <string_view>

namespace {

enum class SPELLING {
    ANY,
    UNSIGNED_INTEGER,
    SIGNED_INTEGER,
    HEX,
    OCTAL,
    BINARY,
    UNSIGNED_REAL,
    SIGNED_REAL,
    UNSIZED_BIT
};

struct PARAMETER_TYPE {
    ACF_VARIABLE_TYPE_ENUM type;
    const char* literal_prefix; ///< Null when the value is its own literal.
    SPELLING spelling;
};

constexpr PARAMETER_TYPE PARAMETER_TYPES[] = {
    {ACF_PARAMETER_UNSIGNED_DEC, "D\"", SPELLING::UNSIGNED_INTEGER},
    {ACF_PARAMETER_SIGNED_DEC, "D\"", SPELLING::SIGNED_INTEGER},
    {ACF_PARAMETER_TEXT, nullptr, SPELLING::ANY},
    {ACF_PARAMETER_UNSIGNED_HEX, "H\"", SPELLING::HEX},
    {ACF_PARAMETER_SIGNED_HEX, "SH\"", SPELLING::HEX},
    {ACF_PARAMETER_UNSIGNED_BIN, "B\"", SPELLING::BINARY},
    {ACF_PARAMETER_SIGNED_BIN, "SB\"", SPELLING::BINARY},
    {ACF_PARAMETER_UNSIGNED_OCT, "O\"", SPELLING::OCTAL},
    {ACF_PARAMETER_SIGNED_OCT, "SO\"", SPELLING::OCTAL},
    {ACF_PARAMETER_VERBATIM_1, nullptr, SPELLING::ANY},
    {ACF_PARAMETER_VERBATIM_2, nullptr, SPELLING::ANY},
    {ACF_PARAMETER_UNSIGNED_REAL, "F\"", SPELLING::UNSIGNED_REAL},
    {ACF_PARAMETER_UNSIZED_BIT, nullptr, SPELLING::UNSIZED_BIT},
    {ACF_PARAMETER_SIGNED_REAL, "F\"", SPELLING::SIGNED_REAL},
    {ACF_PARAMETER_E_LITERAL, "E\"", SPELLING::ANY},
    {ACF_PARAMETER_VERBATIM_3, nullptr, SPELLING::ANY},
    {ACF_PARAMETER_P_LITERAL, "P\"", SPELLING::ANY},
    {ACF_PARAMETER_UNKNOWN, nullptr, SPELLING::ANY},
};

const PARAMETER_TYPE* find_parameter_type(ACF_VARIABLE_TYPE_ENUM type) {
    for (const PARAMETER_TYPE& known : PARAMETER_TYPES)
        if (known.type == type)
            return &known;
    return nullptr;
}

std::string_view text_of(const char* value) {
    NIVRA_CHECK(value);
    return value;
}

/// Drops the first character of `text` if it is one of `characters`, and answers whether it did.
bool skip_one_of(std::string_view characters, std::string_view& text) {
    const bool found = !text.empty() && characters.find(text.front()) != characters.npos;
    text.remove_prefix(found ? 1 : 0);
    return found;
}

constexpr std::string_view SIGNS = "+-";
constexpr std::string_view DECIMAL_DIGITS = "0123456789";

bool is_digit_of_base(char character, int base) {
    if (character >= '0' && character <= '9')
        return character - '0' < base;
    if (character >= 'a' && character <= 'f')
        return character - 'a' + 10 < base;
    if (character >= 'A' && character <= 'F')
        return character - 'A' + 10 < base;
    return base == 2 && (character == 'x' || character == 'X');
}

} // namespace

const char* NIVRA_ELAB_INFO_CORE::post_process_param_value_and_type(
    const char* value, ACF_VARIABLE_TYPE_ENUM value_type, ACF_VARIABLE_TYPE_ENUM* type_out) const {
    if (type_out) {
        const bool unknown = !value || value_type == ACF_PARAMETER_GENERIC;
        *type_out = unknown ? ACF_PARAMETER_UNKNOWN : value_type;
        return intern_unless_null(value);
    }

    const PARAMETER_TYPE* type = find_parameter_type(value_type);
    if (!value || !type || !type->literal_prefix)
        return intern_unless_null(value);
    nivra_temp_buffer.assign(type->literal_prefix).append(value).append("\"");
    return nivra_intern_temp_buffer(m_string_table);
}

bool NIVRA_ELAB_INFO_CORE::check_parameter_values_legality(const char* value,
                                                           ACF_VARIABLE_TYPE_ENUM type) {
    const PARAMETER_TYPE* known = find_parameter_type(type);
    if (!known) {
        msg_vdebug(MSG_D_NORMAL, "Unsupported parameter type");
        return false;
    }
    switch (known->spelling) {
    case SPELLING::UNSIGNED_INTEGER:
    case SPELLING::SIGNED_INTEGER:
        return check_integer_parameter(value, known->spelling == SPELLING::SIGNED_INTEGER);
    case SPELLING::HEX:
        return check_based_number_parameter(value, 16);
    case SPELLING::OCTAL:
        return check_based_number_parameter(value, 8);
    case SPELLING::BINARY:
        return check_based_number_parameter(value, 2);
    case SPELLING::UNSIGNED_REAL:
    case SPELLING::SIGNED_REAL:
        return check_float_parameter(value, known->spelling == SPELLING::SIGNED_REAL);
    case SPELLING::UNSIZED_BIT:
        return check_unsized_bit_literal_parameter(value);
    case SPELLING::ANY:
        break;
    }
    return true;
}

bool NIVRA_ELAB_INFO_CORE::check_integer_parameter(const char* value, bool allow_sign) {
    std::string_view rest = text_of(value);
    if (allow_sign)
        skip_one_of(SIGNS, rest);
    return rest.find_first_not_of(DECIMAL_DIGITS) == rest.npos;
}

bool NIVRA_ELAB_INFO_CORE::check_based_number_parameter(const char* value, int base) {
    const std::string_view text = text_of(value);
    return std::all_of(text.begin(), text.end(),
                       [base](char character) { return is_digit_of_base(character, base); });
}

bool NIVRA_ELAB_INFO_CORE::check_float_parameter(const char* value, bool allow_sign) {
    std::string_view rest = text_of(value);
    if (std::count(rest.begin(), rest.end(), '.') > 1)
        return false;
    if (allow_sign)
        skip_one_of(SIGNS, rest);
    while (!rest.empty()) {
        const bool legal = skip_one_of(DECIMAL_DIGITS, rest) || skip_one_of(".", rest) ||
                           (skip_one_of("Ee", rest) && skip_one_of(SIGNS, rest));
        if (!legal)
            return false;
    }
    return true;
}

bool NIVRA_ELAB_INFO_CORE::check_unsized_bit_literal_parameter(const char* value) {
    std::string_view bit = text_of(value);
    if (bit.size() == 3 && bit.front() == '\'' && bit.back() == '\'')
        bit = bit.substr(1, 1);
    return skip_one_of("01xXzZ", bit) && bit.empty();
}
