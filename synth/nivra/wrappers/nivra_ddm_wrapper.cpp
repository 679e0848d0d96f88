// The process-wide state: the flow, service mode and the handle registry.

#include "nivra_ddm_wrapper.h"

#include "nivra_check.h"
#include "platform/design_manager.h"
#include "synth/nivra/common/nivra_debug.h"
#include "synth/nivra/wrappers/nivra_registry.h"

bool NIVRA_DDM_WRAPPER::m_ddm_flow = false;
bool NIVRA_DDM_WRAPPER::m_sas_flow = false;
bool NIVRA_DDM_WRAPPER::m_cleanup_mode = false;
NIVRA_SYNTH_AS_SERVICE* NIVRA_SYNTH_AS_SERVICE::m_instance = nullptr;

// In this order, so that at unload the slots are disconnected before the registry goes.
NIVRA_WRAPPERS NIVRA_DDM_WRAPPER::m_Wrps;
std::vector<boost::signals2::scoped_connection> NIVRA_DDM_WRAPPER::m_obs_connections;
DMS_DESIGN_HANDLE NIVRA_DDM_WRAPPER::m_dms_design;

namespace {

const struct NETLIST_WRITER_SET_UP {
    NETLIST_WRITER_SET_UP() { CDB_SNAW::read_configuration(); }
} netlist_writer_set_up;

/// A static of the host that is older than the library destroys its handles after the registry.
bool registry_is_gone = false;

bool registry_follows_deletions() {
    return !NIVRA_DDM_WRAPPER::m_cleanup_mode && !registry_is_gone;
}

template <class HANDLE>
using HANDLE_MAP = std::unordered_map<void*, HANDLE*>;

void* key_of(NIVRA_SRC_FILE* handle, bool ddm_flow) {
    return ddm_flow ? static_cast<void*>(handle->get_gtn_file()) : handle->get_hdb_file();
}

void* key_of(NIVRA_ENTITY* handle, bool ddm_flow) {
    return ddm_flow ? static_cast<void*>(handle->get_gtn_entity()) : handle->get_hdb_entity();
}

template <class HANDLE>
HANDLE* find_handle(const HANDLE_MAP<HANDLE>& map, void* key) {
    const auto entry = map.find(key);
    return entry == map.end() ? nullptr : entry->second;
}

template <class HANDLE>
void unmap_handle(HANDLE* handle, HANDLE_MAP<HANDLE>& map) {
    for (void* key : {key_of(handle, false), key_of(handle, true)})
        if (find_handle(map, key) == handle)
            map.erase(key);
}

template <class HANDLE>
void register_handle(HANDLE* handle, std::unordered_set<HANDLE*>& owned, HANDLE_MAP<HANDLE>& map,
                     std::uint32_t& count) {
    owned.insert(handle);
    try {
        map[key_of(handle, NIVRA_DDM_WRAPPER::is_ddm_flow())] = handle;
    } catch (...) {
        // The handle's constructor fails, so no destructor will take it out.
        owned.erase(handle);
        throw;
    }
    ++count;
}

template <class HANDLE>
void unregister_handle(HANDLE* handle, std::unordered_set<HANDLE*>& owned,
                       HANDLE_MAP<HANDLE>& map) {
    if (!registry_follows_deletions() || owned.erase(handle) == 0)
        return;
    map.erase(key_of(handle, NIVRA_DDM_WRAPPER::is_ddm_flow()));
    // It may have been registered in the other flow.
    unmap_handle(handle, map);
}

template <class HANDLE>
void delete_handles(std::unordered_set<HANDLE*>& owned) {
    for (HANDLE* handle : owned)
        delete handle;
    owned.clear();
}

} // namespace

NIVRA_WRAPPERS::NIVRA_WRAPPERS() {
    msg_vdebug(MSG_D_NORMAL, "Entity types match");
}

NIVRA_WRAPPERS::~NIVRA_WRAPPERS() {
    cleanup();
    registry_is_gone = true;
}

void NIVRA_WRAPPERS::cleanup() {
    if (m_sf_wrp_count != 0 || m_ent_wrp_count != 0)
        msg_vdebug(MSG_D_NORMAL,
                   "Deleting NIVRA_WRAPPERS: NIVRA_SOURCE_FILE: total used %d, current %zu. "
                   "NIVRA_ENTITY: total used %d, current %zu",
                   m_sf_wrp_count, m_sf_wrps.size(), m_ent_wrp_count, m_ent_wrps.size());
    // Only now, since the host's report may throw.
    NIVRA_DDM_WRAPPER::m_cleanup_mode = true;
    delete_handles(m_sf_wrps);
    delete_handles(m_ent_wrps);
    m_base_sf_wrps.clear();
    m_base_ent_wrps.clear();
    NIVRA_DDM_WRAPPER::m_cleanup_mode = false;
}

void nivra_unmap(NIVRA_SRC_FILE* handle) {
    unmap_handle(handle, NIVRA_DDM_WRAPPER::m_Wrps.m_base_sf_wrps);
}

void nivra_unmap(NIVRA_ENTITY* handle) {
    unmap_handle(handle, NIVRA_DDM_WRAPPER::m_Wrps.m_base_ent_wrps);
}

void NIVRA_DDM_WRAPPER::register_sf_wrp(NIVRA_SRC_FILE* handle) {
    register_handle(handle, m_Wrps.m_sf_wrps, m_Wrps.m_base_sf_wrps, m_Wrps.m_sf_wrp_count);
}

void NIVRA_DDM_WRAPPER::register_ent_wrp(NIVRA_ENTITY* handle) {
    register_handle(handle, m_Wrps.m_ent_wrps, m_Wrps.m_base_ent_wrps, m_Wrps.m_ent_wrp_count);
}

void NIVRA_DDM_WRAPPER::unregister_sf_wrp(NIVRA_SRC_FILE* handle) {
    unregister_handle(handle, m_Wrps.m_sf_wrps, m_Wrps.m_base_sf_wrps);
    if (registry_follows_deletions())
        for (NIVRA_ENTITY* entity : m_Wrps.m_ent_wrps)
            if (entity->m_src_file == handle)
                entity->m_src_file = nullptr;
}

void NIVRA_DDM_WRAPPER::unregister_ent_wrp(NIVRA_ENTITY* handle) {
    unregister_handle(handle, m_Wrps.m_ent_wrps, m_Wrps.m_base_ent_wrps);
}

NIVRA_SRC_FILE* NIVRA_DDM_WRAPPER::find_base_sf_wrp(void* db_object) {
    return find_handle(m_Wrps.m_base_sf_wrps, db_object);
}

NIVRA_ENTITY* NIVRA_DDM_WRAPPER::find_base_ent_wrp(void* db_object) {
    return find_handle(m_Wrps.m_base_ent_wrps, db_object);
}

void NIVRA_DDM_WRAPPER::cleanup_wrappers() {
    m_Wrps.cleanup();
}

void NIVRA_DDM_WRAPPER::init() {
    m_obs_connections.emplace_back(DMS_MANAGER::get().ddm_db_closing.connect(
        [](const DMS_DDM_HANDLE&) { cleanup_wrappers(); }));
}

DDM_DB* NIVRA_DDM_WRAPPER::get_ddm_db() {
    if (m_sas_flow) {
        NIVRA_CHECK(NIVRA_SYNTH_AS_SERVICE::get());
        return NIVRA_SYNTH_AS_SERVICE::get()->get_ddm_db();
    }
    const DMS_DESIGN_HANDLE dms_design = get_dms_design();
    NIVRA_CHECK(dms_design.ddm_db_available());
    return dms_design.get_ddm_db();
}

void NIVRA_SYNTH_AS_SERVICE::clear() {
    if (!m_instance)
        return;
    delete std::exchange(m_instance, nullptr);
    NIVRA_DDM_WRAPPER::set_sas_flow(false);
}
