#include "ztl/ztl_hash_set.h"

#include "tests/support/test_support.h"

#include <cstdint>
#include <vector>

namespace {

using SET = ZTL_HASH_SET<char*>;

/// A pointer with that hash.
char* key(std::uintptr_t hash) {
    return reinterpret_cast<char*>(hash * 8);
}

std::vector<std::uintptr_t> hashes_from(SET::iterator position, const SET& set) {
    std::vector<std::uintptr_t> hashes;
    while (position != set.end())
        hashes.push_back(reinterpret_cast<std::uintptr_t>(*position++) / 8);
    return hashes;
}

TEST(HashSet, IteratesByBucketAndNewestFirstAndIgnoresRepeats) {
    constexpr std::uintptr_t BEYOND_32_BITS = (std::uintptr_t{1} << 32) + 1;
    SET set;
    EXPECT_EQ(set.begin(), set.end());
    for (const std::uintptr_t hash : {std::uintptr_t{60}, {1}, {62}, BEYOND_32_BITS, {0}})
        EXPECT_TRUE(set.insert(key(hash)).second);

    const auto [position, inserted] = set.insert(key(62));
    EXPECT_FALSE(inserted);
    EXPECT_THAT(hashes_from(position, set), testing::ElementsAre(62, 1, 60));
    EXPECT_THAT(hashes_from(set.begin(), set), testing::ElementsAre(0, BEYOND_32_BITS, 62, 1, 60));
    EXPECT_EQ(set.size(), 5U);
    EXPECT_EQ(set.collisions(), 2U);
}

TEST(HashSet, FirstGrowsAtThe52ndKeyAndThenForgetsItsCollisions) {
    const std::uintptr_t grown = ztl_hash_50_percent_increase_size(65);
    SET set;
    std::vector<std::uintptr_t> oldest_first;
    for (std::uintptr_t i = 0; i < 52; ++i) {
        EXPECT_EQ(set.bucket_count(), 61U);
        EXPECT_EQ(set.collisions(), i == 0 ? 0 : i - 1);
        char* in_the_first_bucket = key(oldest_first.emplace_back(i * 61 * grown));
        EXPECT_EQ(*set.insert(in_the_first_bucket).first, in_the_first_bucket);
    }
    EXPECT_EQ(set.bucket_count(), grown);
    EXPECT_EQ(set.collisions(), 0U);
    EXPECT_EQ(hashes_from(set.begin(), set), oldest_first) << "growing turns a chain round";
    set.resize(0);
    EXPECT_EQ(set.bucket_count(), grown);
}

TEST(HashSet, AnIteratorGoesOnFromWhereItsKeyLiesAfterGrowth) {
    SET set;
    const SET::iterator position = set.insert(key(70)).first;
    set.insert(key(20));
    set.insert(key(80));
    set.resize(100);
    EXPECT_THAT(hashes_from(position, set), testing::ElementsAre(70, 80));
}

TEST(HashSizes, ArePrimesThatGrowWithoutOverflow) {
    EXPECT_EQ(ztl_hash_lite_get_next_prime(0), 2U);
    EXPECT_EQ(ztl_hash_lite_get_next_prime(60), 61U);
    EXPECT_EQ(ztl_hash_lite_get_next_prime(120), 127U);
    EXPECT_EQ(ztl_hash_lite_50_percent_increase_size(1), 2U);
    EXPECT_EQ(ztl_hash_lite_50_percent_increase_size(61), 97U);
    EXPECT_EQ(ztl_hash_50_percent_increase_size(3000000000), ZTL_MAX_BUCKET_COUNT);
}

} // namespace
