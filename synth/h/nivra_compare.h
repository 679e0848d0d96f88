/// Orderings of C strings by content, for the maps and sets that front ends share with the library.
#pragma once

#include <cstring>

/// Negative, 0 or positive as `a` sorts before, with or after `b` once 'A' to 'Z' are lowered.
/// Bytes count as unsigned and no locale applies. A null string sorts before every other.
inline int stl_ascii_stricmp(const char* a, const char* b) {
    if (!a || !b)
        return (a != nullptr) - (b != nullptr);

    const auto folded = [](char character) {
        const int byte = static_cast<unsigned char>(character);
        return byte >= 'A' && byte <= 'Z' ? byte - 'A' + 'a' : byte;
    };
    while (*a != '\0' && folded(*a) == folded(*b)) {
        ++a;
        ++b;
    }
    return folded(*a) - folded(*b);
}

/// Ascending without regard to case; a null key comes first.
struct STL_CASE_INSENSITIVE_LESS {
    bool operator()(const char* a, const char* b) const { return stl_ascii_stricmp(a, b) < 0; }
};

/// Descending without regard to case; a null key comes last.
struct STL_CASE_INSENSITIVE_GREATER {
    bool operator()(const char* a, const char* b) const { return stl_ascii_stricmp(a, b) > 0; }
};

/// Ascending by unsigned bytes; keys are never null.
struct STL_CASE_SENSITIVE_LESS {
    bool operator()(const char* a, const char* b) const { return std::strcmp(a, b) < 0; }
};
