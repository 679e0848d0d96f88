/*
 * Expands the printf-style arguments into one text and passes it on behind the failed expression.
 */
#include "platform/data_model_report.h"

#include "platform/memory.h"
#include "platform/message.h"

void DDM_REPORT::detail::assert_at_line(const char* expression, const char* file, int line,
                                        const char* format, ...) {
    std::string text;
    va_list arguments;
    va_start(arguments, format);
    MEM_DETAIL::stl_raw_vsprintf(text, format, arguments);
    // This has to come before the report, after which nothing here runs.
    va_end(arguments);
    MSG_INTERNAL_ERROR::report((expression + (": " + text)).c_str(), "DDM", file, line);
}
