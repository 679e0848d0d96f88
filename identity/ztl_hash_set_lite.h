#pragma once

#include "identity/ztl_mem_pool.h"
#include "ztl/ztl_hash_sizes.h"
#include "ztl/ztl_ops.h"

#include <cstdint>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

/// A chained hash set of one-word keys, with its nodes in a pool of its own.
///
/// It allocates nothing before the first insertion, grows once it is more than four fifths full,
/// and never shrinks. An erased node is kept for the next insertion.
template <class KEY, class OPS>
class ZTL_HASH_SET_LITE {
public:
    struct NODE {
        KEY key;
        NODE* next = nullptr;
    };

    ZTL_HASH_SET_LITE() = default;
    ZTL_HASH_SET_LITE(const ZTL_HASH_SET_LITE&) = delete;
    ZTL_HASH_SET_LITE& operator=(const ZTL_HASH_SET_LITE&) = delete;

    /// Adds `key` unless an equal one is there.
    void insert_impl(const KEY& key) {
        static_assert(std::is_trivially_destructible_v<KEY>, "the pool destroys nothing");
        if (!m_buckets) {
            create_node_pool();
            create_bucket_array();
        }
        NODE*& head = chain_of(key);
        if (*link_to(key, head))
            return;

        void* place = m_free_nodes ? pop(m_free_nodes) : m_node_pool->allocate(sizeof(NODE));
        push(head, new (place) NODE{key});
        if (++m_size > m_grow_threshold)
            grow();
    }

    /// The node of the key that equals `key`, or null. It stays in place until that key is erased.
    const NODE* find(const KEY& key) const {
        return m_size == 0 ? nullptr : *link_to(key, chain_of(key));
    }

    void erase(const KEY& key) {
        NODE** link = m_size == 0 ? nullptr : link_to(key, chain_of(key));
        if (link && *link) {
            push(m_free_nodes, pop(*link));
            --m_size;
        }
    }

    /// Empties the set. Keeping neither leaves it as new; keeping one makes the other afresh.
    void clear(bool keep_buckets, bool keep_nodes) {
        m_size = 0;
        if (!m_buckets)
            return;

        for (std::uint32_t i = 0; i < m_bucket_count; ++i) {
            while (keep_nodes && m_buckets[i])
                push(m_free_nodes, pop(m_buckets[i]));
            m_buckets[i] = nullptr;
        }
        if (!keep_nodes) {
            m_free_nodes = nullptr;
            m_node_pool.reset();
        }
        if (!keep_buckets) {
            m_buckets.reset();
            set_bucket_count(first_bucket_count());
        }

        if (keep_buckets && !keep_nodes)
            create_node_pool();
        if (keep_nodes && !keep_buckets)
            create_bucket_array();
    }

    std::uint32_t size() const { return m_size; }
    std::uint32_t bucket_count() const { return m_bucket_count; }

    /// Null while the set has allocated nothing.
    const ZTL_MEM_POOL* node_pool() const { return m_node_pool.get(); }

private:
    static std::uint32_t first_bucket_count() { return ztl_hash_lite_get_next_prime(60); }
    static std::uint32_t four_fifths_of(std::uint64_t count) {
        return static_cast<std::uint32_t>(count * 4 / 5);
    }

    static void push(NODE*& head, NODE* node) { node->next = std::exchange(head, node); }
    static NODE* pop(NODE*& head) { return std::exchange(head, head->next); }

    /// The link that points to the node of `key`, or the null one that ends the chain.
    static NODE** link_to(const KEY& key, NODE*& head) {
        NODE** link = &head;
        while (*link && !OPS::equal((*link)->key, key))
            link = &(*link)->next;
        return link;
    }

    NODE*& chain_of(const KEY& key) const {
        return m_buckets[static_cast<std::uint32_t>(OPS::hash(key)) % m_bucket_count];
    }

    void create_bucket_array() { m_buckets = std::make_unique<NODE*[]>(m_bucket_count); }
    void create_node_pool() { m_node_pool = std::make_unique<ZTL_MEM_POOL>(); }

    void set_bucket_count(std::uint32_t count) {
        m_bucket_count = count;
        m_grow_threshold = four_fifths_of(count);
    }

    void grow() {
        const std::uint32_t old_count = m_bucket_count;
        const std::uint32_t new_count = ztl_hash_lite_50_percent_increase_size(old_count);
        const auto old_buckets = std::exchange(m_buckets, std::make_unique<NODE*[]>(new_count));
        set_bucket_count(new_count);
        for (std::uint32_t i = 0; i < old_count; ++i) {
            while (old_buckets[i]) {
                NODE* node = pop(old_buckets[i]);
                push(chain_of(node->key), node);
            }
        }
    }

    std::uint32_t m_size = 0;
    std::uint32_t m_bucket_count = first_bucket_count();
    std::uint32_t m_grow_threshold = four_fifths_of(m_bucket_count);
    std::unique_ptr<NODE*[]> m_buckets;
    NODE* m_free_nodes = nullptr;
    std::unique_ptr<ZTL_MEM_POOL> m_node_pool;
};
