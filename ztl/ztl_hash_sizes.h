/// Bucket counts for the hash sets. Each is a prime, and none exceeds ZTL_MAX_BUCKET_COUNT.
#pragma once

#include <algorithm>
#include <cstdint>

/// The largest prime of 32 bits.
constexpr unsigned int ZTL_MAX_BUCKET_COUNT = 4294967291U;

/// The first prime that is not below `minimum`.
inline unsigned int ztl_hash_lite_get_next_prime(unsigned int minimum) {
    const auto is_prime = [](unsigned int number) {
        for (unsigned int divisor = 2; divisor <= number / divisor; ++divisor)
            if (number % divisor == 0)
                return false;
        return true;
    };
    unsigned int count = std::clamp(minimum, 2U, ZTL_MAX_BUCKET_COUNT);
    while (!is_prime(count))
        ++count;
    return count;
}

/// The count that follows `count`: more than half as much again.
inline unsigned int ztl_hash_lite_50_percent_increase_size(unsigned int count) {
    const std::uint64_t grown = std::uint64_t{count} + count / 2 + 1;
    return ztl_hash_lite_get_next_prime(
        static_cast<unsigned int>(std::min<std::uint64_t>(grown, ZTL_MAX_BUCKET_COUNT)));
}

/// The count to grow to when `minimum` buckets are needed, with room for half as many again.
inline unsigned int ztl_hash_50_percent_increase_size(unsigned int minimum) {
    return ztl_hash_lite_50_percent_increase_size(minimum);
}
