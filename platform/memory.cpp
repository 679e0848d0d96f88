#include "platform/memory.h"

#include "platform/process_wide.h"

#include <cstdio>
#include <set>
#include <utility>

namespace {

struct MEMORY_TAGS : std::multiset<std::string> {};

} // namespace

MEM_INITIALIZER::MEM_INITIALIZER(std::string tag) : m_tag(std::move(tag)) {
    process_wide<MEMORY_TAGS>().insert(m_tag);
}

MEM_INITIALIZER::~MEM_INITIALIZER() {
    auto& tags = process_wide<MEMORY_TAGS>();
    tags.erase(tags.find(m_tag));
}

void* MEM_UTILS_CHUNK_ALLOC::chunk_malloc(std::size_t size, std::size_t alignment) {
    return m_chunks.allocate(size, alignment);
}

void MEM_DETAIL::stl_raw_sprintf(std::string& out, const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    stl_raw_vsprintf(out, format, arguments);
    va_end(arguments);
}

void MEM_DETAIL::stl_raw_vsprintf(std::string& out, const char* format, va_list arguments) {
    va_list first_try;
    va_copy(first_try, arguments);
    char short_text[256];
    const int length = std::vsnprintf(short_text, sizeof short_text, format, first_try);
    va_end(first_try);

    if (length < 0) {
        out.clear();
    } else if (static_cast<std::size_t>(length) < sizeof short_text) {
        out.assign(short_text, length);
    } else {
        std::string long_text(length, '\0');
        std::vsnprintf(long_text.data(), long_text.size() + 1, format, arguments);
        out = std::move(long_text);
    }
}

bool HOST::is_memory_tag_registered(const std::string& tag) {
    return process_wide<MEMORY_TAGS>().count(tag) != 0;
}
