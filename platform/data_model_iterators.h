/// Iterators over one table of a database and then over that table of each of its leaf databases.
#pragma once

#include "platform/data_model.h"

#include <boost/iterator/iterator_facade.hpp>

#include <cstddef>
#include <cstdint>

/// A position among the leaf databases of a database.
class DDM_DB_LEAF_DB_ITER {
public:
    DDM_DB_LEAF_DB_ITER() = default;
    DDM_DB_LEAF_DB_ITER(DDM_DB* db, std::size_t index) : m_db(db), m_index(index) {}

    DDM_DB* dereference() const { return m_db->m_leaf_dbs[m_index]; }
    void increment() { ++m_index; }
    bool equal(const DDM_DB_LEAF_DB_ITER& other) const {
        return m_db == other.m_db && m_index == other.m_index;
    }

private:
    DDM_DB* m_db = nullptr;
    std::size_t m_index = 0;
};

/// Yields `T*`. ITER, the derived class, names the table as `TABLE`.
///
/// A new iterator points nowhere: its user brings it to the beginning or the end with the
/// operations below. It is good until a table that it walks changes.
template <class ITER, class T>
class DDM_HIER_DB_TABLE_ITER
    : public boost::iterator_facade<ITER, T*, boost::forward_traversal_tag, T*> {
public:
    static constexpr std::uint32_t NO_POSITION = 0xFFFFFFFF;

    virtual ~DDM_HIER_DB_TABLE_ITER() = default;

    /// Whether `increment` passes over the current object.
    virtual bool should_skip() const { return false; }

    /// Goes to the first entry of the table of `db`, skipped or not; to no position without one.
    void setup(DDM_DB* db) {
        m_table = &(db->*ITER::TABLE);
        m_index = m_table->size() == 0 ? NO_POSITION : 0;
        m_last_index = static_cast<std::uint32_t>(m_table->size() - 1);
    }

    /// Makes the leaf databases of `db` follow the current table.
    void setup_leaf_dbs_iter(DDM_DB* db) {
        m_leaf_dbs_are_set_up = true;
        m_walks_leaf_dbs = db->m_leaf_dbs.size() != 0;
        m_leaf_db = {db, 0};
        m_leaf_dbs_end = {db, db->m_leaf_dbs.size()};
    }

    T* dereference() const { return (*m_table)[m_index]; }

    void increment() {
        do {
            m_index = m_index < m_last_index ? m_index + 1 : NO_POSITION;
            for (; m_index == NO_POSITION && !m_leaf_db.equal(m_leaf_dbs_end);
                 m_leaf_db.increment())
                setup(m_leaf_db.dereference());
        } while (m_index != NO_POSITION && should_skip());
    }

    bool equal(const DDM_HIER_DB_TABLE_ITER& other) const {
        return m_index == other.m_index && m_walks_leaf_dbs == other.m_walks_leaf_dbs &&
               (!m_walks_leaf_dbs || m_leaf_db.equal(other.m_leaf_db));
    }

    std::uint32_t m_index = 0;
    std::uint32_t m_last_index = NO_POSITION;
    bool m_leaf_dbs_are_set_up = false;
    bool m_walks_leaf_dbs = false;
    DDM_DB_LEAF_DB_ITER m_leaf_db; ///< The next one to enter.
    DDM_DB_LEAF_DB_ITER m_leaf_dbs_end;

private:
    const DDM_TABLE<T>* m_table = nullptr;
};

/// Skips placeholders.
class DDM_DB_ENTITY_ITER : public DDM_HIER_DB_TABLE_ITER<DDM_DB_ENTITY_ITER, DDM_ENTITY> {
public:
    static constexpr auto TABLE = &DDM_DB::m_entities;

    bool should_skip() const override { return dereference()->is_placeholder(); }
};

class DDM_DB_SOURCE_FILE_ITER
    : public DDM_HIER_DB_TABLE_ITER<DDM_DB_SOURCE_FILE_ITER, DDM_SOURCE_FILE> {
public:
    static constexpr auto TABLE = &DDM_DB::m_source_files;
};
