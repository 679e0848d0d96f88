/// Watches the library's array allocations, which a program cannot do to a DLL.
#ifndef _WIN32

#include "tests/big_int/big_int_support.h"
#include "tests/support/test_support.h"

namespace {

using SIZES = std::vector<std::size_t>;

// Null except while blocks_of runs its action, so the replaced operator new[] records no blocks
// from the rest of the program.
SIZES* watched = nullptr;

/// The size in words of each block that `action` allocates.
SIZES blocks_of(const std::function<void()>& action) {
    SIZES sizes;
    watched = &sizes;
    action();
    watched = nullptr;
    return sizes;
}

} // namespace

void* operator new[](std::size_t bytes) {
    // The vector grows through the scalar operator new, so recording a block does not enter this
    // function again.
    if (watched)
        watched->push_back(bytes / sizeof(std::uint32_t));
    return operator new(bytes);
}

// The array form of new takes its memory from the scalar one, so both array forms of delete must
// hand it back through the scalar delete.
void operator delete[](void* block) noexcept {
    operator delete(block);
}

void operator delete[](void* block, std::size_t) noexcept {
    operator delete(block);
}

TEST(BigIntStorage, TwoWordsNeverTouchTheHeap) {
    const auto compute = [] {
        NIVRA_BIG_INT value("-9223372036854775808", NIVRA_BIG_INT::RADIX_DECIMAL, 0), other = value;
        other.divide(value, 0x80000000u);
        other.multiply(other, 0x80000000u);
        other.subtract(other, value);
        other.shift_left(3, 61);
        other.modulus(value, other);
    };
    EXPECT_EQ(blocks_of(compute), SIZES{});
}

TEST(BigIntStorage, OnlyGrowthAllocatesAndExactlyTheWordsNeeded) {
    const NIVRA_BIG_INT largest = make({{0xFFFFFFFF, 0xFFFFFFFF, 0x7FFFFFFF}});
    NIVRA_BIG_INT value;
    EXPECT_EQ(blocks_of([&] { value = largest; }), SIZES{3});
    // 2^95 - 1 becomes 2^95, whose top bit would read as a sign in three words, so a fourth word
    // is needed.
    EXPECT_EQ(blocks_of([&] { value.increment(); }), SIZES{4});
    EXPECT_EQ(blocks_of([&] { value.add(largest, largest); }), SIZES{});
    // 2^96 - 2 shifted by 64 takes 160 bits and a sign bit, hence six words. The square of
    // `largest` that follows fits in the same block.
    EXPECT_EQ(blocks_of([&] { value.shift_left(64); }), SIZES{6});
    EXPECT_EQ(blocks_of([&] { value.multiply(largest, largest); }), SIZES{});
    EXPECT_EQ(blocks_of([&] { value.shift_right(100); }), SIZES{});
    EXPECT_EQ(blocks_of([&] { value = 1; }), SIZES{});
    EXPECT_EQ(blocks_of([&] { value.shift_left(40); }), SIZES{});
    EXPECT_EQ(stored(value), (STORED{{0, 0x100}}));
}

#endif
