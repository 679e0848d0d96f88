/*
 * Runs the fmt library behind a catch-all, so that a bad format gives false and a marker text
 * instead of an exception. When a helper answers false, the templates in the header call
 * fmt_args_error to replace the marker with a full diagnostic.
 */
#include "synth/nivra/common/nivra_format.h"

namespace {

template <class FORMATTER>
bool try_to_format(std::string& out, FORMATTER formatter) {
    try {
        out = formatter();
        return true;
    } catch (...) {
        out = "(unprintable)";
        return false;
    }
}

} // namespace

bool VORLAN::fmt_sprintf_helper(std::string& out, std::string_view format,
                                fmt::printf_args arguments) {
    return try_to_format(out, [&] { return fmt::vsprintf(fmt::string_view(format), arguments); });
}

bool VORLAN::fmt_format_helper(std::string& out, std::string_view format,
                               fmt::format_args arguments) {
    return try_to_format(out, [&] { return fmt::vformat(format, arguments); });
}

void VORLAN::fmt_args_error(std::string& out, std::string_view format, std::size_t count,
                            fmt::format_args arguments) {
    out = fmt::format("ERROR: args not compatible with format string\nformat: {}\n", format);
    for (std::size_t i = 0; i < count; ++i) {
        std::string argument;
        // For `i` = 2 this builds "{2}", which picks that argument alone; one that cannot be
        // printed leaves the others readable.
        fmt_format_helper(argument, fmt::sprintf("{%d}", i), arguments);
        out += fmt::format("arg[{}]: {}\n", i, argument);
    }
}
