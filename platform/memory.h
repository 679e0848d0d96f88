/// The memory service: accounting tags, chunk allocation and formatting into a string.
#pragma once

#include "platform/export.h"

#include <cstdarg>
#include <cstddef>
#include <memory_resource>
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

/// Cuts blocks from large chunks, and frees them all at once when it is destroyed. A block is never
/// freed by itself, so nothing that lives in one may be deleted.
class PLATFORM_EXPORT MEM_UTILS_CHUNK_ALLOC {
public:
    explicit MEM_UTILS_CHUNK_ALLOC(bool enabled = true) : m_enabled(enabled) {}

    /// An uninitialised block; never null. `alignment` is a power of two.
    void* chunk_malloc(std::size_t size, std::size_t alignment);

    /// False asks those who have the choice to use the heap. `chunk_malloc` works either way.
    bool chunk_allocation_is_enabled() const { return m_enabled; }

private:
    std::pmr::monotonic_buffer_resource m_chunks;
    bool m_enabled = true;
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
