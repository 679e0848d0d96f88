/// The members of GTN_DDM_OBJECT_MANAGER, and the key that its indexes hold. The library carries
/// the three instances, so a host needs only gtn_ddm_object_manager.h.
#pragma once

#include "identity/gtn_ddm_object_manager.h"
#include "nivra_check.h"
#include "platform/design_manager.h"

#include <boost/range/adaptor/map.hpp>

#include <cstdint>

/// One word that stands for an object or, during a lookup, for an identity that the caller holds.
/// Keys hash and compare by identity, which an object key builds afresh each time.
template <class T, class ID>
class DDM_GTN_ID_KEY {
public:
    /// Null is an internal error.
    explicit DDM_GTN_ID_KEY(T* object) : __m_ddm_obj(reinterpret_cast<std::uintptr_t>(object)) {
        NIVRA_CHECK(__m_ddm_obj);
    }

    /// `id` outlives the key.
    explicit DDM_GTN_ID_KEY(const ID& id)
        : __m_ddm_obj(reinterpret_cast<std::uintptr_t>(&id) | ID_TAG) {
        static_assert(alignof(T) > ID_TAG && alignof(ID) > ID_TAG, "the tag needs even addresses");
    }

    bool is_gtn_id() const { return (__m_ddm_obj & ID_TAG) != 0; }

    T* get_ddm_obj() const {
        NIVRA_CHECK(!is_gtn_id());
        return reinterpret_cast<T*>(__m_ddm_obj);
    }

    std::size_t hash() const {
        return with_identity([](const ID& id) { return id.hash(); });
    }

    bool equal(const DDM_GTN_ID_KEY& other) const {
        return with_identity([&](const ID& own) {
            return other.with_identity([&](const ID& others) { return own == others; });
        });
    }

private:
    static constexpr std::uintptr_t ID_TAG = 1;

    template <class FUNCTION>
    auto with_identity(FUNCTION function) const {
        NIVRA_CHECK(__m_ddm_obj);
        if (is_gtn_id())
            return function(*reinterpret_cast<const ID*>(__m_ddm_obj & ~ID_TAG));
        return function(ID(*get_ddm_obj()));
    }

    std::uintptr_t __m_ddm_obj = 0;
};

template <class T, class ID>
struct ZTL_OPS<DDM_GTN_ID_KEY<T, ID>> {
    using KEY = DDM_GTN_ID_KEY<T, ID>;

    static std::size_t hash(const KEY& key) { return key.hash(); }
    static bool equal(const KEY& a, const KEY& b) { return a.equal(b); }
};

template <class T, class ID, class RANGE>
GTN_DDM_OBJECT_MANAGER<T, ID, RANGE>::KEY_MANAGER::KEY_MANAGER() = default;

template <class T, class ID, class RANGE>
GTN_DDM_OBJECT_MANAGER<T, ID, RANGE>::KEY_MANAGER::~KEY_MANAGER() = default;

template <class T, class ID, class RANGE>
void GTN_DDM_OBJECT_MANAGER<T, ID, RANGE>::KEY_MANAGER::initialize(DDM_DB* db) {
    NIVRA_CHECK(db);
    clear();
    m_ddm_db = db;
}

template <class T, class ID, class RANGE>
void GTN_DDM_OBJECT_MANAGER<T, ID, RANGE>::KEY_MANAGER::initialize(DDM_DB* db, RANGE range) {
    initialize(db);
    for (T* object : range)
        m_keys.insert_impl(KEY(object));
}

template <class T, class ID, class RANGE>
void GTN_DDM_OBJECT_MANAGER<T, ID, RANGE>::KEY_MANAGER::clear() {
    m_keys.clear(/*keep_buckets=*/false, /*keep_nodes=*/false);
    m_ddm_db = nullptr;
}

template <class T, class ID, class RANGE>
void GTN_DDM_OBJECT_MANAGER<T, ID, RANGE>::KEY_MANAGER::manage(T* object) {
    NIVRA_CHECK_TEXT(m_ddm_db, "KEY_MANAGER was not initialized before calling manage");
    const T* managed = find(object);
    NIVRA_CHECK_TEXT(!managed || managed == object,
                     "called to manage an object whose identifier fields are the same as those of "
                     "an existing object");
    if (!managed)
        m_keys.insert_impl(KEY(object));
}

template <class T, class ID, class RANGE>
void GTN_DDM_OBJECT_MANAGER<T, ID, RANGE>::KEY_MANAGER::unmanage(T* object) {
    NIVRA_CHECK_TEXT(m_ddm_db, "KEY_MANAGER was not initialized before calling unmanage");
    m_keys.erase(KEY(object));
}

template <class T, class ID, class RANGE>
T* GTN_DDM_OBJECT_MANAGER<T, ID, RANGE>::KEY_MANAGER::find(const ID& id) const {
    return find_by(id);
}

template <class T, class ID, class RANGE>
T* GTN_DDM_OBJECT_MANAGER<T, ID, RANGE>::KEY_MANAGER::find(T* object) {
    return find_by(object);
}

template <class T, class ID, class RANGE>
template <class OBJECT_OR_ID>
T* GTN_DDM_OBJECT_MANAGER<T, ID, RANGE>::KEY_MANAGER::find_by(const OBJECT_OR_ID& sought) const {
    NIVRA_CHECK_TEXT(m_ddm_db, "KEY_MANAGER was not initialized before calling find");
    const auto* node = m_keys.find(KEY(sought));
    return node ? node->key.get_ddm_obj() : nullptr;
}

template <class T, class ID, class RANGE>
unsigned int GTN_DDM_OBJECT_MANAGER<T, ID, RANGE>::KEY_MANAGER::size() const {
    return m_keys.size();
}

template <class T, class ID, class RANGE>
GTN_DDM_OBJECT_MANAGER<T, ID, RANGE>::GTN_DDM_OBJECT_MANAGER(const char* name)
    : m_manager_name(name) {}

template <class T, class ID, class RANGE>
GTN_DDM_OBJECT_MANAGER<T, ID, RANGE>::~GTN_DDM_OBJECT_MANAGER() {
    clear();
    for (const auto& connection : m_connections)
        connection.disconnect();
}

template <class T, class ID, class RANGE>
void GTN_DDM_OBJECT_MANAGER<T, ID, RANGE>::on_end_init_ddm_db(DDM_DB* /*db*/) {}

template <class T, class ID, class RANGE>
void GTN_DDM_OBJECT_MANAGER<T, ID, RANGE>::on_start_uninit_ddm_db(DDM_DB* /*db*/) {}

template <class T, class ID, class RANGE>
const char* GTN_DDM_OBJECT_MANAGER<T, ID, RANGE>::get_name() const {
    return m_manager_name;
}

template <class T, class ID, class RANGE>
bool GTN_DDM_OBJECT_MANAGER<T, ID, RANGE>::initialize() {
    DMS_MANAGER& designs = DMS_MANAGER::get();
    m_connections.emplace_back(designs.ddm_db_opened.connect(
        [this](const DMS_DDM_HANDLE& opened) { init_ddm_db(opened.get_ddm_db()); }));
    m_connections.emplace_back(designs.ddm_db_closing.connect(
        [this](const DMS_DDM_HANDLE& closing) { uninit_ddm_db(closing.get_ddm_db()); }));
    return true;
}

template <class T, class ID, class RANGE>
void GTN_DDM_OBJECT_MANAGER<T, ID, RANGE>::init_ddm_db(DDM_DB* db) {
    KEY_MANAGER* mgr = find_key_mgr(db);
    if (mgr)
        mgr->clear();
    else
        mgr = m_key_mgrs.emplace(db, std::make_unique<KEY_MANAGER>()).first->second.get();
    mgr->initialize(db, get_ddm_iter_range(db));
    on_end_init_ddm_db(db);
}

template <class T, class ID, class RANGE>
void GTN_DDM_OBJECT_MANAGER<T, ID, RANGE>::uninit_ddm_db(DDM_DB* db) {
    NIVRA_CHECK(db);
    on_start_uninit_ddm_db(db);
    m_key_mgrs.erase(db);
}

template <class T, class ID, class RANGE>
DDM_DB* GTN_DDM_OBJECT_MANAGER<T, ID, RANGE>::database_of(const DMS_DESIGN_HANDLE& design) {
    NIVRA_CHECK(!design.expired());
    NIVRA_CHECK(design.is_db_open());
    NIVRA_CHECK(design.ddm_db_available());
    return design.get_ddm_db();
}

template <class T, class ID, class RANGE>
void GTN_DDM_OBJECT_MANAGER<T, ID, RANGE>::init_dms_design(DMS_DESIGN_HANDLE design) {
    init_ddm_db(database_of(design));
}

template <class T, class ID, class RANGE>
void GTN_DDM_OBJECT_MANAGER<T, ID, RANGE>::uninit_dms_design(DMS_DESIGN_HANDLE design) {
    uninit_ddm_db(database_of(design));
}

template <class T, class ID, class RANGE>
bool GTN_DDM_OBJECT_MANAGER<T, ID, RANGE>::has_ddm_db(DDM_DB* db) const {
    return find_key_mgr(db) != nullptr;
}

template <class T, class ID, class RANGE>
auto GTN_DDM_OBJECT_MANAGER<T, ID, RANGE>::find_key_mgr(DDM_DB* db) const -> KEY_MANAGER* {
    NIVRA_CHECK(db);
    const auto entry = m_key_mgrs.find(db);
    return entry == m_key_mgrs.end() ? nullptr : entry->second.get();
}

template <class T, class ID, class RANGE>
auto GTN_DDM_OBJECT_MANAGER<T, ID, RANGE>::get_key_mgr(DDM_DB* db) const -> KEY_MANAGER* {
    KEY_MANAGER* mgr = find_key_mgr(db);
    NIVRA_CHECK(mgr);
    return mgr;
}

template <class T, class ID, class RANGE>
unsigned int GTN_DDM_OBJECT_MANAGER<T, ID, RANGE>::size(DDM_DB* db) const {
    return get_key_mgr(db)->size();
}

template <class T, class ID, class RANGE>
void GTN_DDM_OBJECT_MANAGER<T, ID, RANGE>::manage(DDM_DB* db, T* object) {
    get_key_mgr(db)->manage(object);
}

template <class T, class ID, class RANGE>
void GTN_DDM_OBJECT_MANAGER<T, ID, RANGE>::unmanage(DDM_DB* db, T* object) {
    get_key_mgr(db)->unmanage(object);
}

template <class T, class ID, class RANGE>
T* GTN_DDM_OBJECT_MANAGER<T, ID, RANGE>::find(DDM_DB* db, const ID& id) const {
    return get_key_mgr(db)->find(id);
}

template <class T, class ID, class RANGE>
T* GTN_DDM_OBJECT_MANAGER<T, ID, RANGE>::find(DDM_DB* db, T* object) const {
    return get_key_mgr(db)->find(object);
}

template <class T, class ID, class RANGE>
auto GTN_DDM_OBJECT_MANAGER<T, ID, RANGE>::get_db_iter_range() -> DB_RANGE {
    return boost::adaptors::keys(m_key_mgrs);
}

template <class T, class ID, class RANGE>
void GTN_DDM_OBJECT_MANAGER<T, ID, RANGE>::clear() {
    m_key_mgrs.clear();
}
