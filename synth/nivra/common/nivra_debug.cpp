/*
 * Passes debug lines and level queries to the message system under the library's tag.
 */
#include "synth/nivra/common/nivra_debug.h"

#include "nivra_check.h"

#include <cstdarg>

bool msg_vdebug_impl(MSG_D_LEVEL level, const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    // The result is kept because va_end must run before the return.
    const bool written = msg_local_vdebug(NIVRA_MODULE_TAG, level, format, arguments);
    va_end(arguments);
    return written;
}

bool msg_vdebug_is_enabled(MSG_D_LEVEL level) {
    return msg_initialized && MSG_D::debug_messages_enabled(nullptr) &&
           MSG_D(nullptr).set_enabled(NIVRA_MODULE_TAG, level);
}

void msg_vdebug_unchecked(const std::string& text) {
    // The "%s" keeps percent signs in `text` from being read as conversions.
    msg_local_vdebug_no_checking_impl(NIVRA_MODULE_TAG, "%s", text.c_str());
}
