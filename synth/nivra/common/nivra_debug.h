/// Debug lines under the library's module tag.
#pragma once

#include "platform/message.h"
#include "synth/nivra/common/nivra_format.h"

#include <string>

/// Writes a line with the C library's printf rules if `level` is enabled; answers whether it did.
bool msg_vdebug_impl(MSG_D_LEVEL level, const char* format, ...) PLATFORM_PRINTF(2, 3);

/// The usual way to write a debug line. The text is built even when `level` is off. Without
/// arguments the format goes out as it stands, percent signs and all.
template <class... ARGUMENTS>
bool msg_vdebug(MSG_D_LEVEL level, const char* format, const ARGUMENTS&... arguments) {
    if constexpr (sizeof...(arguments) == 0)
        return msg_vdebug_impl(level, "%s", format);
    else
        return msg_vdebug_impl(level, "%s", VORLAN::fmt_sprintf(format, arguments...).c_str());
}

/// For a line that is costly to build: ask this first, then build it and call msg_vdebug_unchecked.
bool msg_vdebug_is_enabled(MSG_D_LEVEL level);

void msg_vdebug_unchecked(const std::string& text);
