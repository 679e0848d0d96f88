/// The memory service: accounting tags and formatting into a string.
#pragma once

#include "platform/export.h"

#include <cstdarg>
#include <string>

/// Keeps a memory-accounting tag registered while it lives. A tag may have many holders.
class PLATFORM_EXPORT MEM_INITIALIZER {
public:
    explicit MEM_INITIALIZER(std::string tag);
    ~MEM_INITIALIZER();
    MEM_INITIALIZER(const MEM_INITIALIZER&) = delete;
    MEM_INITIALIZER& operator=(const MEM_INITIALIZER&) = delete;

private:
    std::string m_tag;
};

namespace MEM_DETAIL {

/// Replaces `out` with printf-style text of any length. An argument may point into `out`.
PLATFORM_EXPORT void stl_raw_sprintf(std::string& out, const char* format, ...)
    PLATFORM_PRINTF(2, 3);
PLATFORM_EXPORT void stl_raw_vsprintf(std::string& out, const char* format, va_list arguments)
    PLATFORM_PRINTF(2, 0);

} // namespace MEM_DETAIL

namespace HOST {

PLATFORM_EXPORT bool is_memory_tag_registered(const std::string& tag);

} // namespace HOST
