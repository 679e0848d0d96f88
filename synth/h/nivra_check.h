/// Internal errors: how the library reports a broken invariant or a misuse of its interface.
///
/// A report does not return. The message service prints it and aborts, unless the host has
/// installed a handler that throws. The checks are made in every build.
#pragma once

#include "platform/message.h"

/// The library's name with the message, memory and persistence services.
constexpr const char* NIVRA_MODULE_TAG = "NIVRA";

/// Reports `text` with a line number that stays the same however the file is edited.
#define NIVRA_INTERNAL_ERROR_AT(text, line)                                                        \
    MSG_INTERNAL_ERROR::report(text, NIVRA_MODULE_TAG, __FILE__, line)

#define NIVRA_INTERNAL_ERROR(text) NIVRA_INTERNAL_ERROR_AT(text, __LINE__)

/// Unless `condition` holds, reports `text` under the fixed line number.
#define NIVRA_CHECK_AT(condition, text, line)                                                      \
    ((condition) ? void() : NIVRA_INTERNAL_ERROR_AT(text, line))

/// Unless `condition` holds, reports `text`.
#define NIVRA_CHECK_TEXT(condition, text) NIVRA_CHECK_AT(condition, text, __LINE__)

/// Unless `condition` holds, reports it as it is spelled.
#define NIVRA_CHECK(condition) NIVRA_CHECK_TEXT(condition, #condition)
