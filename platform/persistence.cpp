#include "platform/persistence.h"

#include "platform/message.h"
#include "platform/process_wide.h"

#include <algorithm>
#include <cstdarg>
#include <cstring>

namespace {

struct THUNKS : std::vector<const PDB_THUNK_INFO*> {};

[[noreturn]] void report(const PDB_THUNK_INFO* thunk, const char* text) {
    MSG_INTERNAL_ERROR::report(text, thunk->module(), thunk->file(), thunk->line());
}

} // namespace

PDB_ANY_SEG_BASE::~PDB_ANY_SEG_BASE() = default;

PDB_VIRTUAL_OBJECT::~PDB_VIRTUAL_OBJECT() = default;

void pdb_internal_error(const char* format, ...) {
    std::string text;
    va_list arguments;
    va_start(arguments, format);
    MEM_DETAIL::stl_raw_vsprintf(text, format, arguments);
    va_end(arguments);

    MSG_E message(nullptr);
    message.fill_args("Persistence error: %1!s!", text.c_str());
    message.post();
}

PDB_THUNK_INFO::PDB_THUNK_INFO(const PDB_THUNK_INFO* base, std::uint32_t class_id,
                               const HOOKS& hooks, bool /*reserved*/, bool polymorphic,
                               const std::type_info& type, std::size_t size, const char* module,
                               const char* file, int line)
    : m_base(base), m_class_id(class_id), m_hooks(hooks), m_polymorphic(polymorphic), m_type(type),
      m_size(size), m_module(module), m_file(file), m_line(line) {
    process_wide<THUNKS>().push_back(this);
}

PDB_THUNK_INFO::~PDB_THUNK_INFO() {
    auto& thunks = process_wide<THUNKS>();
    thunks.erase(std::find(thunks.begin(), thunks.end(), this));
}

const PDB_THUNK_INFO* PDB_THUNK_INFO::find(std::uint32_t class_id) {
    for (const PDB_THUNK_INFO* thunk : process_wide<THUNKS>())
        if (thunk->m_class_id == class_id)
            return thunk;
    return nullptr;
}

bool PDB_THUNK_INFO::is_a(const PDB_THUNK_INFO* ancestor) const {
    return this == ancestor || (m_base != this && m_base->is_a(ancestor));
}

void* PDB_THUNK_INFO::allocate_zeroed(const PDB_THUNK_INFO* /*thunk*/, std::size_t size) {
    return std::memset(::operator new(size), 0, size);
}

void* PDB_THUNK_INFO::allocate_one(const PDB_THUNK_INFO* thunk, MEM_UTILS_CHUNK_ALLOC* chunks) {
    return chunks ? chunks->chunk_malloc(thunk->m_size, ALIGNMENT)
                  : allocate_zeroed(thunk, thunk->m_size);
}

void* PDB_THUNK_INFO::allocate_many(const PDB_THUNK_INFO* thunk, std::size_t count,
                                    MEM_UTILS_CHUNK_ALLOC* chunks) {
    // The layout that `new[]` gives objects with a destructor, so `delete[]` can free the block.
    const std::uint64_t prefix = count;
    if (count > (SIZE_MAX - sizeof prefix) / thunk->m_size)
        throw std::bad_array_new_length();
    const std::size_t size = sizeof prefix + count * thunk->m_size;

    void* const block = chunks && chunks->chunk_allocation_is_enabled()
                            ? chunks->chunk_malloc(size, ALIGNMENT)
                            : std::memset(::operator new[](size), 0, size);
    std::memcpy(block, &prefix, sizeof prefix);
    char* const first = static_cast<char*>(block) + sizeof prefix;
    for (std::size_t i = 0; i < count; ++i)
        thunk->m_hooks.constructor(first + i * thunk->m_size);
    return first;
}

void* PDB_THUNK_INFO::refuse_one(const PDB_THUNK_INFO* thunk, MEM_UTILS_CHUNK_ALLOC* /*chunks*/) {
    report(thunk, "Class was declared abstract, but it is not.\n");
}

void* PDB_THUNK_INFO::refuse_many(const PDB_THUNK_INFO* thunk, std::size_t /*count*/,
                                  MEM_UTILS_CHUNK_ALLOC* /*chunks*/) {
    report(thunk, "Class was declared abstract, but it is not 2.\n");
}

void PDB_THUNK_INFO::refuse_construction(const PDB_THUNK_INFO* thunk) {
    report(thunk, "Class was declared abstract, but it is not 3.\n");
}

std::vector<const PDB_THUNK_INFO*> HOST::registered_classes() {
    return process_wide<THUNKS>();
}
