#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <utility>

/// One block of a pool.
struct ZTL_MEM_BLOCK {
    /// Zero-filled.
    explicit ZTL_MEM_BLOCK(std::uint32_t size)
        : m_start(std::make_unique<std::uint8_t[]>(size)), m_cursor(m_start.get()),
          m_remaining(size) {}

    void* carve(std::uint32_t size) {
        m_remaining -= size;
        return std::exchange(m_cursor, m_cursor + size);
    }

    ZTL_MEM_BLOCK* m_next = nullptr;
    std::unique_ptr<std::uint8_t[]> m_start;
    std::uint8_t* m_cursor = nullptr;
    std::uint32_t m_remaining = 0;
};

/// Carves requests from blocks, and frees the blocks only all together, when it is destroyed.
///
/// Blocks grow from 256 to 4096 bytes, four of each size. Behind the head, which is tried first,
/// they are kept in order of falling free space, so only the first two need ever be tried.
class ZTL_MEM_POOL {
public:
    ZTL_MEM_POOL() = default;
    ZTL_MEM_POOL(const ZTL_MEM_POOL&) = delete;
    ZTL_MEM_POOL& operator=(const ZTL_MEM_POOL&) = delete;

    ~ZTL_MEM_POOL() {
        while (m_head)
            delete std::exchange(m_head, m_head->m_next);
    }

    /// `size` zero bytes, raised to a multiple of 8 and aligned to 8.
    void* allocate(unsigned int size) {
        size = round_up(size, ALIGNMENT);
        if (m_head && m_head->m_remaining >= size)
            return m_head->carve(size);

        if (ZTL_MEM_BLOCK* second = m_head ? m_head->m_next : nullptr;
            second && second->m_remaining >= size) {
            void* address = second->carve(size);
            reposition_block(std::exchange(m_head, second));
            return address;
        }

        auto* block = new ZTL_MEM_BLOCK(size >= m_block_size ? size : take_regular_size());
        void* address = block->carve(size);
        if (m_head && block->m_remaining > m_min_free) {
            block->m_next = m_head->m_next;
            if (!block->m_next)
                m_tail = block;
            std::swap(block, m_head);
        }
        reposition_block(block);
        return address;
    }

    /// Takes a block that is not in the list, and links it in by its free space; never before the
    /// head.
    void reposition_block(ZTL_MEM_BLOCK* block) {
        if (!m_head) {
            block->m_next = nullptr;
            m_head = m_tail = block;
            return;
        }
        ZTL_MEM_BLOCK* before = block->m_remaining > m_min_free ? m_head : m_tail;
        while (before->m_next && before->m_next->m_remaining > block->m_remaining)
            before = before->m_next;
        block->m_next = std::exchange(before->m_next, block);
        if (!block->m_next)
            m_tail = block;
    }

    /// The size of a regular block that is to hold `size` bytes.
    static std::uint32_t size_class(std::uint32_t size) {
        constexpr struct {
            std::uint32_t up_to;
            std::uint32_t multiple_of;
        } CLASSES[] = {
            {8, 8},         {256, 16},      {512, 32},
            {768, 64},      {1536, 128},    {3328, 256},
            {4096, 4096},   {5120, 512},    {6144, 6144},
            {6656, 6656},   {8192, 8192},   {10240, 1024},
            {12288, 12288}, {13312, 13312}, {16384, 16384},
            {24576, 4096},  {26624, 26624}, {std::numeric_limits<std::uint32_t>::max(), 8192}};
        const auto* row = CLASSES;
        while (size > row->up_to)
            ++row;
        return round_up(std::max(size, 1u), row->multiple_of);
    }

    const ZTL_MEM_BLOCK* first_block() const { return m_head; }

private:
    static constexpr std::uint32_t ALIGNMENT = 8;

    static std::uint32_t round_up(std::uint32_t size, std::uint32_t multiple) {
        return (size + multiple - 1) / multiple * multiple;
    }

    std::uint32_t take_regular_size() {
        const std::uint32_t size = size_class(m_block_size);
        if (--m_countdown == 0) {
            m_countdown = m_countdown_reload;
            m_block_size = std::min(2 * m_block_size, m_max_block_size);
        }
        return size;
    }

    std::uint8_t m_countdown = 4; ///< Regular blocks still to make before their size doubles.
    std::uint8_t m_countdown_reload = 4;
    std::uint32_t m_block_size = 256;
    std::uint32_t m_max_block_size = 4096;
    std::uint32_t m_min_free = 7; ///< A block with no more than this is full, and goes to the tail.
    ZTL_MEM_BLOCK* m_head = nullptr;
    ZTL_MEM_BLOCK* m_tail = nullptr;
};
