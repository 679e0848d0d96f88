#pragma once

#include "ztl/ztl_hash_sizes.h"
#include "ztl/ztl_ops.h"

#include <cstddef>
#include <iterator>
#include <memory>
#include <utility>

/// A chained hash set of pointers that only grows. It owns its nodes, not what the keys point to.
///
/// Iteration goes bucket by bucket, each from the head of its chain. An iterator stays valid when
/// the set grows, and goes on from wherever its key lies then.
template <class KEY, class OPS>
class ZTL_HASH_SET {
    struct NODE {
        KEY key{};
        NODE* next = nullptr;
        NODE* previous = nullptr;
    };

public:
    class iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = KEY;
        using difference_type = std::ptrdiff_t;
        using pointer = const KEY*;
        using reference = const KEY&;

        iterator() = default;

        reference operator*() const { return m_node->key; }
        bool operator==(const iterator& other) const { return m_node == other.m_node; }
        bool operator!=(const iterator& other) const { return m_node != other.m_node; }

        iterator& operator++() {
            if (m_bucket_count != m_set->m_bucket_count)
                *this = m_set->position_of(m_node);
            m_node = m_node->next;
            if (!m_node)
                *this = m_set->first_from(m_bucket + 1);
            return *this;
        }

        iterator operator++(int) {
            const iterator before = *this;
            ++*this;
            return before;
        }

    private:
        friend ZTL_HASH_SET;

        iterator(const ZTL_HASH_SET* set, unsigned int bucket, const NODE* node)
            : m_set(set), m_bucket(bucket), m_bucket_count(set->m_bucket_count), m_node(node) {}

        const ZTL_HASH_SET* m_set = nullptr;
        unsigned int m_bucket = 0;
        unsigned int m_bucket_count = 0; ///< The count that m_bucket was computed for.
        const NODE* m_node = nullptr;
    };

    using const_iterator = iterator;
    using value_type = KEY;

    ZTL_HASH_SET() = default;
    ZTL_HASH_SET(const ZTL_HASH_SET&) = delete;
    ZTL_HASH_SET& operator=(const ZTL_HASH_SET&) = delete;

    ~ZTL_HASH_SET() {
        for (unsigned int bucket = 0; bucket < m_bucket_count; ++bucket)
            while (NODE* node = m_buckets[bucket]) {
                m_buckets[bucket] = node->next;
                delete node;
            }
    }

    /// Where `key` lies, and whether it is new. A key that is present changes nothing.
    std::pair<iterator, bool> insert(KEY key) {
        for (const NODE* node = m_buckets[bucket_of(key)]; node; node = node->next)
            if (OPS::equal(node->key, key))
                return {position_of(node), false};

        NODE* node = new NODE{key};
        link(node);
        resize(++m_size);
        return {position_of(node), true};
    }

    /// Makes room for `count` keys: five buckets to every full four of them. Never shrinks.
    void resize(unsigned int count) {
        const unsigned int needed = count / 4 * 5;
        if (m_bucket_count >= needed)
            return;

        const unsigned int new_count = ztl_hash_50_percent_increase_size(needed);
        const auto old_buckets = std::exchange(m_buckets, std::make_unique<NODE*[]>(new_count));
        const unsigned int old_count = std::exchange(m_bucket_count, new_count);
        for (unsigned int bucket = 0; bucket < old_count; ++bucket)
            for (NODE* node = old_buckets[bucket]; node;)
                link(std::exchange(node, node->next));
        m_collisions = 0;
    }

    iterator begin() const { return first_from(0); }
    iterator end() const { return iterator(this, m_bucket_count, nullptr); }

    unsigned int size() const { return m_size; }
    unsigned int bucket_count() const { return m_bucket_count; }

    /// How many insertions met a chain that was not empty since the set last grew.
    unsigned int collisions() const { return m_collisions; }

private:
    static constexpr unsigned int FIRST_BUCKET_COUNT = 61;

    unsigned int bucket_of(KEY key) const { return OPS::hash(key) % m_bucket_count; }

    iterator position_of(const NODE* node) const {
        return iterator(this, bucket_of(node->key), node);
    }

    iterator first_from(unsigned int bucket) const {
        for (; bucket < m_bucket_count; ++bucket)
            if (m_buckets[bucket])
                return iterator(this, bucket, m_buckets[bucket]);
        return end();
    }

    /// Makes `node` the head of its chain.
    void link(NODE* node) {
        NODE*& head = m_buckets[bucket_of(node->key)];
        node->next = head;
        node->previous = nullptr;
        if (head) {
            ++m_collisions;
            head->previous = node;
        }
        head = node;
    }

    unsigned int m_bucket_count = FIRST_BUCKET_COUNT;
    unsigned int m_size = 0;
    std::unique_ptr<NODE*[]> m_buckets = std::make_unique<NODE*[]>(FIRST_BUCKET_COUNT);
    unsigned int m_collisions = 0;
};
