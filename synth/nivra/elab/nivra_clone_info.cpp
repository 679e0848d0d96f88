/*
 * Carries a netlist's elaboration tables in raw pointers and holds shares beside them, so that the
 * tables last as long as the record. Three tables get their shares once, in the constructor's
 * initialiser; those of the others are taken again by own_tables on construction, cloning and
 * destruction.
 */
#include "nivra_clone_info.h"

#include "synth/nivra/elab/nivra_shared_tables.h"

NL_CLONE_INFO::NL_CLONE_INFO() = default;

NL_CLONE_INFO::~NL_CLONE_INFO() = default;

// The base makes no copy, so a caller has to expect null.
NL_CLONE_INFO* NL_CLONE_INFO::clone() {
    return nullptr;
}

NL_CLONE_INFO_CORE::NL_CLONE_INFO_CORE(
    CDB_SGATE_NETLIST* netlist, NIVRA_STRING_TABLE* table, NIVRA_MSG_LOCATION_MAP* locations,
    NIVRA_GROUP_NAME_MAP* groups, std::list<NIVRA_ASGN_TYPE>* assignments,
    std::list<PARSER_ONLY_ASSIGNMENT>* parser_only_assignments,
    std::list<NIVRA_INVALID_ASSIGNMENT>* invalid_assignments,
    std::list<std::string>* additional_sources, std::list<DEFAULT_VALUE>* defaults,
    NIVRA_EDIF_RENAME_MAP* renames, std::list<const char*>* used_ports,
    const bool* used_ordered_ports, std::list<NIVRA_PORT_ENTRY>* port_entries,
    std::list<std::string>* additional_dependencies,
    std::list<PARAM_OPTION_SET*>* relevant_parameters)
    : m_borrowed_shares{nivra_share(renames), nivra_share(additional_dependencies),
                        nivra_share(relevant_parameters)} {
    m_netlist = netlist;
    m_string_table = table;
    m_msg_location_map = locations;
    m_group_name_map = groups;
    m_asgn_list = assignments;
    m_parser_only_asgn_list = parser_only_assignments;
    m_invalid_asgn_list = invalid_assignments;
    m_additional_source_list = additional_sources;
    m_default_value_list = defaults;
    m_edif_rename_map = renames;
    m_used_port_list = used_ports;
    m_used_ordered_port_array = used_ordered_ports;
    m_port_entry_list = port_entries;
    m_additional_dependency_list = additional_dependencies;
    m_relevant_param_list = relevant_parameters;
    // Comes last because it reads the pointers assigned above.
    own_tables();
}

NL_CLONE_INFO_CORE::~NL_CLONE_INFO_CORE() {
    own_tables();
}

NL_CLONE_INFO* NL_CLONE_INFO_CORE::clone() {
    // Brings the shares up to date before the copy is made from this record.
    own_tables();
    return new NL_CLONE_INFO_CORE(*this);
}

// Works from the pointers as they are now, so one set after construction, such as m_string_list,
// is picked up by the next call. The new set is complete before it replaces the old one.
void NL_CLONE_INFO_CORE::own_tables() {
    m_owned_shares = {nivra_own(m_group_name_map),        nivra_own_for_record(m_asgn_list),
                      nivra_own(m_parser_only_asgn_list), nivra_own(m_invalid_asgn_list),
                      nivra_own(m_string_list),           nivra_own(m_additional_source_list),
                      nivra_own(m_default_value_list)};
}
