/// The data model's assertion report.
#pragma once

#include "platform/export.h"

namespace DDM_REPORT::detail {

/// Raises the internal error "expression: text", with the printf-style text.
[[noreturn]] PLATFORM_EXPORT void assert_at_line(const char* expression, const char* file, int line,
                                                 const char* format, ...) PLATFORM_PRINTF(4, 5);

} // namespace DDM_REPORT::detail
