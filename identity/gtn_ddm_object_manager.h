/// Identity indexes over the data model.
#pragma once

#include "identity/ztl_hash_set_lite.h"
#include "nivra_export.h"
#include "platform/data_model_iterators.h"
#include "platform/design_handles.h"
#include "platform/identity_ids.h"

#include <boost/range/any_range.hpp>
#include <boost/range/iterator_range_core.hpp>
#include <boost/signals2/connection.hpp>

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

template <class T, class ID>
class DDM_GTN_ID_KEY;

/// For each open database, finds its objects of kind T by their identities.
///
/// Derive from one of the three instances below, supply the range, and call `initialize`: indexes
/// are then built and dropped as databases open and close. In between, tell it of changes: `manage`
/// a new object, and `unmanage` one before it goes or its identity changes. Objects are borrowed.
///
/// A null database or object is an internal error. So is a database without an index, except to
/// `has_ddm_db`, `find_key_mgr` and the operations that build and drop indexes.
template <class T, class ID, class RANGE>
class NIVRA_EXPORT GTN_DDM_OBJECT_MANAGER {
public:
    /// The index of one database. To search or change one that is not initialised is an internal
    /// error.
    class KEY_MANAGER {
    public:
        KEY_MANAGER();
        ~KEY_MANAGER();
        KEY_MANAGER(const KEY_MANAGER&) = delete;
        KEY_MANAGER& operator=(const KEY_MANAGER&) = delete;

        /// Starts afresh: empty, or with the objects of `range`. Of those with one identity the
        /// first is managed and the others are passed over.
        void initialize(DDM_DB* db);
        void initialize(DDM_DB* db, RANGE range);

        /// Leaves it empty and not initialised.
        void clear();

        /// Nothing for an object that is managed; an internal error when another has its identity.
        void manage(T* object);

        /// Removes whichever object has the identity of this one, if any.
        void unmanage(T* object);

        /// The managed object with that identity, or with the identity of `object`; else null.
        T* find(const ID& id) const;
        T* find(T* object);

        unsigned int size() const;

    private:
        using KEY = DDM_GTN_ID_KEY<T, ID>;

        template <class OBJECT_OR_ID>
        T* find_by(const OBJECT_OR_ID& sought) const;

        DDM_DB* m_ddm_db = nullptr;
        ZTL_HASH_SET_LITE<KEY> m_keys;
    };

    using DB_RANGE =
        boost::any_range<DDM_DB*, boost::forward_traversal_tag, DDM_DB* const&, std::ptrdiff_t>;

    /// The name is borrowed.
    explicit GTN_DDM_OBJECT_MANAGER(const char* name);
    GTN_DDM_OBJECT_MANAGER(const GTN_DDM_OBJECT_MANAGER&) = delete;
    GTN_DDM_OBJECT_MANAGER& operator=(const GTN_DDM_OBJECT_MANAGER&) = delete;

    /// The objects of kind T in `db`, none of them null.
    virtual RANGE get_ddm_iter_range(DDM_DB* db) const = 0;

    /// Called once the index of `db` is complete.
    virtual void on_end_init_ddm_db(DDM_DB* db);

    /// Called while the index of `db` still answers, and also when it has none.
    virtual void on_start_uninit_ddm_db(DDM_DB* db);

    /// Disconnects. Like `clear`, it calls no hook.
    virtual ~GTN_DDM_OBJECT_MANAGER();

    const char* get_name() const;

    /// Connects to the design manager, once more for each call, and answers true. A database that
    /// is open already is not indexed: see init_dms_design.
    bool initialize();

    /// Builds the index of a database, or builds it anew.
    void init_ddm_db(DDM_DB* db);
    void uninit_ddm_db(DDM_DB* db);

    /// The same for a design, which must be open with a data-model database.
    void init_dms_design(DMS_DESIGN_HANDLE design);
    void uninit_dms_design(DMS_DESIGN_HANDLE design);

    bool has_ddm_db(DDM_DB* db) const;

    /// The index, which stays the manager's. Only the first may answer null.
    KEY_MANAGER* find_key_mgr(DDM_DB* db) const;
    KEY_MANAGER* get_key_mgr(DDM_DB* db) const;

    /// See KEY_MANAGER. Nothing checks that an object belongs to `db`.
    unsigned int size(DDM_DB* db) const;
    void manage(DDM_DB* db, T* object);
    void unmanage(DDM_DB* db, T* object);
    T* find(DDM_DB* db, const ID& id) const;
    T* find(DDM_DB* db, T* object) const;

    /// The databases that have an index, in no order; good until an index is built or dropped.
    DB_RANGE get_db_iter_range();

    /// Drops every index, and stays connected.
    void clear();

private:
    static DDM_DB* database_of(const DMS_DESIGN_HANDLE& design);

    const char* m_manager_name = nullptr;
    std::unordered_map<DDM_DB*, std::unique_ptr<KEY_MANAGER>> m_key_mgrs;
    std::vector<boost::signals2::scoped_connection> m_connections;
};

using DDM_ENTITY_RANGE = boost::iterator_range<DDM_DB_ENTITY_ITER>;
using DDM_SOURCE_FILE_RANGE = boost::iterator_range<DDM_DB_SOURCE_FILE_ITER>;

extern template class NIVRA_EXPORT
    GTN_DDM_OBJECT_MANAGER<DDM_ENTITY, GTN_ENTITY_ID, DDM_ENTITY_RANGE>;
extern template class NIVRA_EXPORT
    GTN_DDM_OBJECT_MANAGER<DDM_ENTITY, GTN_LOWER_CASE_ENTITY_ID, DDM_ENTITY_RANGE>;
extern template class NIVRA_EXPORT
    GTN_DDM_OBJECT_MANAGER<DDM_SOURCE_FILE, GTN_SOURCE_FILE_ID, DDM_SOURCE_FILE_RANGE>;

/// The index of the entities of a database and of its leaf databases, placeholders aside.
class NIVRA_EXPORT GTN_ENTITY_CACHE_IMPL
    : public GTN_DDM_OBJECT_MANAGER<DDM_ENTITY, GTN_ENTITY_ID, DDM_ENTITY_RANGE> {
public:
    using GTN_DDM_OBJECT_MANAGER::GTN_DDM_OBJECT_MANAGER;
    DDM_ENTITY_RANGE get_ddm_iter_range(DDM_DB* db) const override;
};

/// The same without regard to case.
class NIVRA_EXPORT GTN_LOWER_CASE_ENTITY_CACHE_IMPL
    : public GTN_DDM_OBJECT_MANAGER<DDM_ENTITY, GTN_LOWER_CASE_ENTITY_ID, DDM_ENTITY_RANGE> {
public:
    using GTN_DDM_OBJECT_MANAGER::GTN_DDM_OBJECT_MANAGER;
    DDM_ENTITY_RANGE get_ddm_iter_range(DDM_DB* db) const override;
};
