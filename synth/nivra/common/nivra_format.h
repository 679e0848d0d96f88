/// Text formatting that reports arguments that do not fit their format instead of throwing.
#pragma once

#include <fmt/format.h>
#include <fmt/printf.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace VORLAN {

/// Sets `out` to the printf-style text; or, when that fails, to "(unprintable)" and answers false.
bool fmt_sprintf_helper(std::string& out, std::string_view format, fmt::printf_args arguments);

/// As fmt_sprintf_helper, for a format with braces.
bool fmt_format_helper(std::string& out, std::string_view format, fmt::format_args arguments);

/// Sets `out` to a diagnostic that shows the raw format and each of the `count` arguments.
void fmt_args_error(std::string& out, std::string_view format, std::size_t count,
                    fmt::format_args arguments);

/// The printf-style text, or the diagnostic of fmt_args_error when the arguments do not fit.
template <class... ARGUMENTS>
std::string fmt_sprintf(const char* const& format, const ARGUMENTS&... arguments) {
    std::string text;
    if (!fmt_sprintf_helper(text, format, fmt::make_printf_args(arguments...)))
        fmt_args_error(text, format, sizeof...(arguments), fmt::make_format_args(arguments...));
    return text;
}

/// As fmt_sprintf, for a format with braces.
template <class... ARGUMENTS>
std::string fmt_format(const char* format, const ARGUMENTS&... arguments) {
    std::string text;
    if (!fmt_format_helper(text, format, fmt::make_format_args(arguments...)))
        fmt_args_error(text, format, sizeof...(arguments), fmt::make_format_args(arguments...));
    return text;
}

} // namespace VORLAN
