#pragma once

#include "nivra_export.h"

#include <array>
#include <cstddef>
#include <memory>

/// Gives each distinct text one address for the life of the table, so texts from one table can be
/// compared by pointer. The front end owns the table and keeps it alive while anything that was
/// given it, or a text from it, is in use.
///
/// The buckets live inside the object (about 4 MB): keep it off the stack.
class NIVRA_EXPORT NIVRA_STRING_TABLE {
public:
    NIVRA_STRING_TABLE();
    ~NIVRA_STRING_TABLE();
    NIVRA_STRING_TABLE(const NIVRA_STRING_TABLE&) = delete;
    NIVRA_STRING_TABLE& operator=(const NIVRA_STRING_TABLE&) = delete;

    /// The table's own NUL-terminated copy of the first `length` bytes, added when absent. A NUL
    /// among those bytes ends the text. Never null; a null `string` is an internal error.
    const char* find_string(const char* string, std::size_t length);

protected:
    /// The bucket of the first `length` bytes.
    static unsigned int hash(const char* string, std::size_t length);

private:
    struct NODE;

    static constexpr unsigned int BUCKET_COUNT = 507289; // A prime.

    std::array<std::unique_ptr<NODE>, BUCKET_COUNT> m_buckets;
};
