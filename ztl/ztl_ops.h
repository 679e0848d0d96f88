#pragma once

#include <cstdint>

/// Gives a hash set the hash and the equality of its keys. Each kind of key specialises it.
template <class KEY>
struct ZTL_OPS;

/// Pointers are keys by their address, whatever they point to.
template <class T>
struct ZTL_OPS<T*> {
    static std::uint32_t hash(const T* pointer) {
        constexpr int ALIGNMENT_BITS = 3;
        return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(pointer) >>
                                          ALIGNMENT_BITS);
    }

    static bool equal(const T* a, const T* b) { return a == b; }
};

template <class KEY, class OPS = ZTL_OPS<KEY>>
class ZTL_HASH_SET;

template <class KEY, class OPS = ZTL_OPS<KEY>>
class ZTL_HASH_SET_LITE;
