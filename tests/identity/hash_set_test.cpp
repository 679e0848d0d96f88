/*
 * Tests a memory pool that hands out pieces of larger blocks, a chained hash set that takes its
 * nodes from such a pool, and the one-word key made for identities. The pool tests follow the free
 * space of the blocks from request to request. The set tests use the same view of the pool to see
 * whether clearing kept the memory, and node addresses to see whether growing moved anything or
 * erasing made a node reusable.
 */
#include "identity/ztl_hash_set_lite.h"

#include "identity/gtn_ddm_object_manager_sys.h"
#include "platform/identity_files.h"
#include "tests/support/test_support.h"

namespace {

// Lists the remaining bytes from the head block onwards, so one comparison checks the number of
// blocks, their order and their free space. A pool without blocks gives an empty list.
std::vector<unsigned int> free_space(const ZTL_MEM_POOL& pool) {
    std::vector<unsigned int> space;
    for (const ZTL_MEM_BLOCK* block = pool.first_block(); block; block = block->m_next)
        space.push_back(block->m_remaining);
    return space;
}

// One pool serves all steps, so each expected list builds on the one before. The first request
// takes 8 of 256 bytes and leaves 248. Later, 160 does not fit into 48 and opens a block with 96
// left; 24 does not fit into the head's 16 but takes the second block from 96 to 72. The last,
// 184, exceeds 176 and leaves 328 of a 512-byte block.
TEST(MemoryPool, KeepsItsBlocksInOrderOfFreeSpaceBehindTheHead) {
    const struct {
        unsigned int request;
        std::vector<unsigned int> space;
    } steps[] = {
        {1, {248}},
        {300, {248, 0}}, // A block of its own, which is full and does not count.
        {200, {48, 0}},
        {160, {96, 48, 0}},
        {240, {16, 96, 48, 0}}, // A new block is the head, however little it has left.
        {24, {72, 48, 16, 0}},  // The second block serves, and becomes the head.
        {250, {72, 48, 16, 0, 0}},
        {80, {176, 72, 48, 16, 0, 0}},
        {184, {328, 176, 72, 48, 16, 0, 0}}, // The fifth regular block is twice the size.
    };
    ZTL_MEM_POOL pool;
    for (const auto& step : steps) {
        auto* bytes = static_cast<unsigned char*>(pool.allocate(step.request));
        // New memory must be zero. Filling it with ones afterwards makes a later piece that
        // overlaps it fail this count.
        EXPECT_EQ(std::count(bytes, bytes + step.request, 0), step.request);
        std::fill_n(bytes, step.request, 1);
        EXPECT_EQ(free_space(pool), step.space) << step.request;
    }
}

TEST(MemoryPool, MakesFourBlocksOfEachSizeUpTo4096) {
    ZTL_MEM_POOL pool;
    for (unsigned int block = 0; block < 24; ++block) {
        pool.allocate(16);
        const unsigned int rest = free_space(pool).front();
        // Blocks 0 to 3 have 256 bytes, 4 to 7 have 512, and so on up to 4096 for blocks 16 to 19.
        // Blocks 20 to 23 would double again, but the limit holds them at 4096.
        EXPECT_EQ(rest + 16, std::min(256u << block / 4, 4096u)) << block;
        // Uses up the head, so that the next round has to open a new block.
        pool.allocate(rest);
    }
}

// The steps between classes are uneven, so the table probes just above their limits: 3328 is a
// class of its own, while 3329 already goes up to 4096. Even a request for 0 bytes takes 8.
TEST(MemoryPool, RoundsABlockUpToItsSizeClass) {
    const std::pair<unsigned int, unsigned int> cases[] = {
        {0, 8},         {9, 16},        {257, 288},     {513, 576},     {769, 896},
        {1537, 1792},   {3328, 3328},   {3329, 4096},   {4097, 4608},   {5121, 6144},
        {6145, 6656},   {6657, 8192},   {8193, 9216},   {10241, 12288}, {12289, 13312},
        {13313, 16384}, {16385, 20480}, {24577, 26624}, {26625, 32768}};
    for (const auto& [size, rounded] : cases)
        EXPECT_EQ(ZTL_MEM_POOL::size_class(size), rounded) << size;
}

/// Puts every ten numbers into one chain.
struct NUMBER_OPS {
    static std::size_t hash(std::size_t key) { return key / 10; }
    static bool equal(std::size_t a, std::size_t b) { return a == b; }
};

using SET = ZTL_HASH_SET_LITE<std::size_t, NUMBER_OPS>;

void fill(SET& set, std::size_t count) {
    for (std::size_t key = 0; key < count; ++key)
        set.insert_impl(key);
}

TEST(LiteHashSet, GrowsPastFourFifthsAndMovesNoNode) {
    SET set;
    // Erasing and finding in a set that never held a key must work, and must not create the pool.
    set.erase(0);
    EXPECT_EQ(set.find(0), nullptr);
    EXPECT_EQ(set.node_pool(), nullptr);

    fill(set, 48);
    // Inserting the same keys again must neither count them twice nor make the set grow.
    fill(set, 48);
    EXPECT_EQ(std::pair(set.size(), set.bucket_count()), std::pair(48u, 61u));
    const SET::NODE* node = set.find(7);
    // Four fifths of 61 is 48.8, so 48 keys still fit and the 49th, which is key 48, brings more
    // buckets.
    set.insert_impl(48);
    EXPECT_EQ(set.bucket_count(), ztl_hash_lite_50_percent_increase_size(61));

    fill(set, 2000);
    // Growing relinks the nodes but leaves them where they are, so a pointer from find outlives
    // it.
    EXPECT_EQ(set.find(7), node);
    for (std::size_t key = 0; key < 2100; ++key)
        ASSERT_EQ(set.find(key) != nullptr, key < 2000) << key;
}

// Keys 0, 1 and 2 all hash to 0 and share a chain, so the three rounds unlink a node at each place
// in it. The second erase finds nothing and must leave the size at 2.
TEST(LiteHashSet, ErasesAnywhereInAChainAndReusesTheNode) {
    for (const std::size_t erased : {0, 1, 2}) {
        SET set;
        fill(set, 3);
        const SET::NODE* node = set.find(erased);
        set.erase(erased);
        set.erase(erased);
        EXPECT_EQ(set.size(), 2u);
        for (const std::size_t key : {0, 1, 2})
            EXPECT_EQ(set.find(key) == nullptr, key == erased);
        // Key 500 hashes to 50, so the freed node is reused even by another chain.
        set.insert_impl(500);
        EXPECT_EQ(set.find(500), node);
    }
}

TEST(LiteHashSet, ClearingKeepsWhatItIsAskedTo) {
    for (const bool keep_buckets : {false, true}) {
        for (const bool keep_nodes : {false, true}) {
            SCOPED_TRACE(testing::Message() << keep_buckets << keep_nodes);
            SET set;
            fill(set, 100);
            const unsigned int grown = set.bucket_count();
            const std::vector<unsigned int> space = free_space(*set.node_pool());
            // Leaves a freed node waiting at the time of the clear. If it were still offered after
            // its block was released, the refill below would write to memory that is gone.
            set.erase(5);

            set.clear(keep_buckets, keep_nodes);
            EXPECT_EQ(set.size(), 0u);
            EXPECT_EQ(set.bucket_count(), keep_buckets ? grown : 61);
            // Keeping either the buckets or the nodes keeps the pool, but its blocks stay only
            // when the nodes are kept.
            ASSERT_EQ(set.node_pool() != nullptr, keep_buckets || keep_nodes);
            EXPECT_EQ(set.node_pool() && set.node_pool()->first_block(), keep_nodes);

            fill(set, 100);
            EXPECT_EQ(set.size(), 100u);
            // The refill must end with the same free space as the first fill, so kept blocks are
            // used again and not added to.
            EXPECT_EQ(free_space(*set.node_pool()), space);
        }
    }
}

TEST(IdentityKey, IsOneWordThatComparesByIdentity) {
    using KEY = DDM_GTN_ID_KEY<DDM_ENTITY, GTN_ENTITY_ID>;
    // A node is two pointers in size, which leaves one word for a key, whether it refers to an
    // object or an identity.
    static_assert(sizeof(ZTL_HASH_SET_LITE<KEY>::NODE) == 2 * sizeof(void*));
    GTN_ENTITY first("a"), twin("a"), other("b");
    const GTN_ENTITY_ID id("a", "");
    // Pairs both kinds of key with each other. Here twin is another object with the same name, so
    // equality and hash must come from the identity and not from the address.
    for (const KEY& left : {KEY(&first), KEY(id)}) {
        for (const KEY& right : {KEY(&twin), KEY(id)})
            EXPECT_TRUE(left.equal(right) && left.hash() == right.hash());
        EXPECT_FALSE(left.equal(KEY(&other)));
    }
    EXPECT_EQ(KEY(&first).get_ddm_obj(), &first);
    EXPECT_INTERNAL_ERROR(KEY(id).get_ddm_obj(), "!is_gtn_id()");
}

} // namespace
