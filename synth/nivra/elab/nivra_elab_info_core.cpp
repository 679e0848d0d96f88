// Construction, the two set-ups, destruction and the plain accessors.

#include "nivra_elab_info_core.h"

#include "nivra_check.h"
#include "platform/facade.h"
#include "platform/hierarchy_db.h"
#include "platform/netlist.h"
#include "platform/parameters.h"
#include "synth/nivra/common/nivra_intern.h"
#include "synth/nivra/elab/nivra_elab_support.h"
#include "synth/nivra/elab/nivra_shared_tables.h"

namespace {

// Characters reserved at the start, so that shorter texts are put together without reallocation.
constexpr std::size_t TEMP_BUFFER_CAPACITY = 2048;

} // namespace

// One buffer serves all elaboration objects, so a text must be interned before the next one is
// begun.
std::string nivra_temp_buffer;

// Hands the buffer's text to the table and empties the buffer for the next use. The answer points
// to the table's copy, so clearing does not touch it.
const char* nivra_intern_temp_buffer(NIVRA_STRING_TABLE* table) {
    const char* text = nivra_intern(table, nivra_temp_buffer.c_str());
    nivra_temp_buffer.clear();
    return text;
}

NIVRA_ELABORATE_INFO::~NIVRA_ELABORATE_INFO() = default;

NIVRA_ELAB_INFO_CORE::NIVRA_ELAB_INFO_CORE() {
    // A buffer that has already grown past the minimum is left as it is.
    if (nivra_temp_buffer.capacity() < TEMP_BUFFER_CAPACITY)
        nivra_temp_buffer.reserve(TEMP_BUFFER_CAPACITY);
}

NIVRA_ELAB_INFO_CORE::~NIVRA_ELAB_INFO_CORE() {
    // The first destruction fixes the switches, whether or not it frees a list.
    sutil_may_clone_nets();
}

// The part that both set-ups share. It takes shares in `groups` and `defaults`, stores the other
// arguments as plain pointers, and drops the results of an earlier run, so that one object can be
// set up again.
void NIVRA_ELAB_INFO_CORE::initialize_common(NIVRA_ENTITY* entity,
                                             NIVRA_MSG_LOCATION_MAP* locations,
                                             NIVRA_GROUP_NAME_MAP* groups,
                                             NIVRA_STRING_TABLE* table, CMP_FACADE* facade,
                                             std::list<DEFAULT_VALUE>* defaults,
                                             HDB_NAMESPACE* root_cap) {
    m_msg_location_map = locations;
    m_group_name_map = nivra_share(groups);
    m_default_value_list = nivra_share(defaults);
    m_entity = entity;
    m_root_cap_inst = root_cap;
    m_facade = facade;
    m_string_table = table;

    m_sgate_hierarchy = nullptr;
    m_successful = false;
    m_mode_flags = 0;

    // Has to happen before the reset below, after which the list can no longer be reached from
    // here.
    if (m_asgn_list)
        NIVRA_SHARED_ASSIGNMENTS::of(m_asgn_list.get())->caller_may_free = false;
    m_asgn_list.reset();
    m_parser_only_asgn_list.reset();
    m_edif_rename_map.reset();
    m_invalid_asgn_list.reset();
    m_additional_source_list.reset();
    m_additional_dependency_list.reset();
    // Unlike the lists reset above, this one starts out empty instead of null.
    m_relevant_param_list = nivra_own(new std::list<PARAM_OPTION_SET*>());
}

// Set-up from a netlist component. A null `comp` marks the top entity, and a null `iname` gives an
// empty path.
void NIVRA_ELAB_INFO_CORE::initialize(NIVRA_ENTITY* entity, HDB_INSTANCE_NAME* iname,
                                      CDB_SGATE_COMPONENT* comp, NIVRA_MSG_LOCATION_MAP* locations,
                                      NIVRA_GROUP_NAME_MAP* groups, HDB_NAMESPACE* action_pt,
                                      NIVRA_STRING_TABLE* table, CMP_FACADE* facade,
                                      std::list<DEFAULT_VALUE>* defaults, HDB_NAMESPACE* root_cap) {
    initialize_common(entity, locations, groups, table, facade, defaults, root_cap);
    m_iname = iname;
    m_hpath = iname ? iname->get_short_hpath(HDB_HPATH_PLAIN) : "";
    m_sgate_comp = comp;
    m_is_full_ddm_flow = false;
    m_action_pt_inst = action_pt;
    m_is_top_entity = comp == nullptr;

    // An earlier schema goes even when `locations` is null, in which case no new one is made.
    m_curr_comp_schema.reset();
    if (locations)
        m_curr_comp_schema =
            std::make_unique<HDB_COMPONENT_SCHEMA>(iname ? iname->get_source_component() : nullptr);
}

// Set-up from a data-model module, where a null `module` marks the top entity. The facade comes
// from the process-wide utility instead of a parameter. Fields that only initialize() sets, such
// as m_iname, m_sgate_comp and m_action_pt_inst, keep what they held.
void NIVRA_ELAB_INFO_CORE::initialize_for_ddm(
    NIVRA_ENTITY* entity, DDM_MODULE* module, NIVRA_MSG_LOCATION_MAP* locations,
    NIVRA_GROUP_NAME_MAP* groups, NIVRA_STRING_TABLE* table, std::list<DEFAULT_VALUE>* defaults,
    HDB_NAMESPACE* root_cap, DDMX_CONNECTIVITY_UTIL* conn) {
    CMP_FACADE* facade = ZCU_FACADE_UTIL::get_instance()->get_facade();
    initialize_common(entity, locations, groups, table, facade, defaults, root_cap);
    m_is_top_entity = module == nullptr;
    m_is_full_ddm_flow = true;
    m_ddm_module = module;
    m_ddmx_conn_util = conn;
}

// The project and output-file getters below go through this check, so they need a set-up that
// supplied a facade.
CMP_FACADE& NIVRA_ELAB_INFO_CORE::facade() const {
    NIVRA_CHECK(m_facade);
    return *m_facade;
}

const char* NIVRA_ELAB_INFO_CORE::intern(const char* text) const {
    return nivra_intern(m_string_table, text);
}

// Null stays null here, whereas intern() treats it as an internal error.
const char* NIVRA_ELAB_INFO_CORE::intern_unless_null(const char* text) const {
    return text ? intern(text) : nullptr;
}

std::string NIVRA_ELAB_INFO_CORE::get_project_name() {
    return facade().get_project_name();
}

FIO_PATH NIVRA_ELAB_INFO_CORE::get_project_path() {
    return facade().get_project_path();
}

bool NIVRA_ELAB_INFO_CORE::is_create_vhdl_file() const {
    return facade().get_options().test(CMP_FACADE::CREATE_VHDL_FILE);
}

bool NIVRA_ELAB_INFO_CORE::is_create_verilog_file() const {
    return facade().get_options().test(CMP_FACADE::CREATE_VERILOG_FILE);
}

bool NIVRA_ELAB_INFO_CORE::is_create_xml_interface_file() const {
    return facade().get_options().test(CMP_FACADE::CREATE_XML_INTERFACE_FILE);
}

// Null when there is no component, as for a top entity set up by initialize().
const char* NIVRA_ELAB_INFO_CORE::get_architecture() const {
    return m_sgate_comp ? m_sgate_comp->get_architecture() : nullptr;
}

HDB_SOURCE_COMPONENT_COL* NIVRA_ELAB_INFO_CORE::get_source_components() const {
    // initialize_for_ddm() does not set this pointer, so this getter relies on initialize().
    NIVRA_CHECK(m_action_pt_inst);
    return m_action_pt_inst->get_source_components();
}

// Gives the schema away: a second call answers null until initialize() makes another.
std::unique_ptr<HDB_COMPONENT_SCHEMA> NIVRA_ELAB_INFO_CORE::release_curr_comp_schema() {
    return std::move(m_curr_comp_schema);
}

// Null empties the list. Otherwise the list is copied but the names in it are not, so their
// characters must outlive this object.
void NIVRA_ELAB_INFO_CORE::set_used_port_list(const std::list<const char*>* ports) {
    if (ports)
        m_used_port_list = *ports;
    else
        m_used_port_list.clear();
}

// Replaces the entries with a copy, so later changes to the caller's list are not seen; null
// empties them.
void NIVRA_ELAB_INFO_CORE::set_port_entry_list(const std::list<NIVRA_PORT_ENTRY>* entries) {
    if (entries)
        m_port_entry_list = *entries;
    else
        m_port_entry_list.clear();
}

const std::list<NIVRA_PORT_ENTRY>& NIVRA_ELAB_INFO_CORE::get_port_entry_list() const {
    return m_port_entry_list;
}

void NIVRA_ELAB_INFO_CORE::set_sgate_hierarchy(CDB_SGATE_HIERARCHY* hierarchy) {
    m_sgate_hierarchy = hierarchy;
}

void NIVRA_ELAB_INFO_CORE::set_sgate_parent_comp(CDB_SGATE_COMPONENT* component) {
    m_sgate_parent_comp = component;
}

void NIVRA_ELAB_INFO_CORE::set_processing_non_user_hier(bool processing) {
    m_processing_non_user_hier = processing;
}

const std::vector<DDM_MODULE*>& NIVRA_ELAB_INFO_CORE::get_new_ddm_modules() const {
    return m_new_ddm_modules;
}

// Answers a copy; changes to it take effect here only when it is handed back through the setter.
std::unordered_map<std::string, std::string>
NIVRA_ELAB_INFO_CORE::get_zdb_file_partition_assignment_cache() const {
    return m_zdb_file_partition_assignment_cache;
}

// Replaces the whole cache and merges nothing. A caller that moves its map in avoids a copy.
void NIVRA_ELAB_INFO_CORE::set_zdb_file_partition_assignment_cache(
    std::unordered_map<std::string, std::string> cache) {
    m_zdb_file_partition_assignment_cache = std::move(cache);
}
