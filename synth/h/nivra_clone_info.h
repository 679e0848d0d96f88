#pragma once

#include "nivra_elaborate_info.h"
#include "nivra_export.h"

#include <array>
#include <list>
#include <memory>
#include <string>

/// Carries what one elaboration registered to the contexts of the netlist's clones. Any field may
/// be null. This base frees nothing and cannot be cloned; see NL_CLONE_INFO_CORE.
class NIVRA_EXPORT NL_CLONE_INFO {
public:
    using DEFAULT_VALUE = NIVRA_ELABORATE_INFO::DEFAULT_VALUE;
    using NIVRA_INVALID_ASSIGNMENT = NIVRA_ELABORATE_INFO::NIVRA_INVALID_ASSIGNMENT;
    using PARSER_ONLY_ASSIGNMENT = NIVRA_ELABORATE_INFO::PARSER_ONLY_ASSIGNMENT;

    NL_CLONE_INFO();
    virtual ~NL_CLONE_INFO();

    /// A new record with the same fields, which the caller deletes. Null in this base.
    virtual NL_CLONE_INFO* clone();

    CDB_SGATE_NETLIST* m_netlist = nullptr;
    void* m_extra_pointer_1 = nullptr; ///< The caller's, like the other two extras.
    NIVRA_STRING_TABLE* m_string_table = nullptr;
    NIVRA_MSG_LOCATION_MAP* m_msg_location_map = nullptr;

    // The seven owned tables.
    NIVRA_GROUP_NAME_MAP* m_group_name_map = nullptr;
    std::list<NIVRA_ASGN_TYPE>* m_asgn_list = nullptr;
    std::list<PARSER_ONLY_ASSIGNMENT>* m_parser_only_asgn_list = nullptr;
    std::list<NIVRA_INVALID_ASSIGNMENT>* m_invalid_asgn_list = nullptr;
    std::list<std::string>* m_string_list = nullptr; ///< For the caller to fill in.
    std::list<std::string>* m_additional_source_list = nullptr;
    std::list<DEFAULT_VALUE>* m_default_value_list = nullptr;

    NIVRA_EDIF_RENAME_MAP* m_edif_rename_map = nullptr;
    std::list<const char*>* m_used_port_list =
        nullptr; ///< Points into the context, and dies with it.
    const bool* m_used_ordered_port_array = nullptr;
    std::list<NIVRA_PORT_ENTRY>* m_port_entry_list = nullptr; ///< Likewise.
    std::list<std::string>* m_additional_dependency_list = nullptr;
    std::list<PARAM_OPTION_SET*>* m_relevant_param_list = nullptr;
    bool m_extra_flag = false;
    void* m_extra_pointer_2 = nullptr;

protected:
    NL_CLONE_INFO(const NL_CLONE_INFO&) = default;
    NL_CLONE_INFO& operator=(const NL_CLONE_INFO&) = default;
};

/// The record that owns its seven tables, which therefore come from `new`.
///
/// It owns them jointly with every other record and context that names the same table, and the last
/// of these to go frees it, so they can be destroyed in any order. An owned field that is set is
/// not changed. One that is null may be filled in, but only with a new table that nothing else
/// names, which is then passed on only with the record. The locations in the assignment list are
/// not freed: see NIVRA_ASGN_TYPE.
///
/// Everything else is borrowed, but a rename map, dependency list or relevant-parameter list that a
/// context made stays alive as long as the record does.
class NIVRA_EXPORT NL_CLONE_INFO_CORE : public NL_CLONE_INFO {
public:
    NL_CLONE_INFO_CORE(CDB_SGATE_NETLIST* netlist, NIVRA_STRING_TABLE* table,
                       NIVRA_MSG_LOCATION_MAP* locations, NIVRA_GROUP_NAME_MAP* groups,
                       std::list<NIVRA_ASGN_TYPE>* assignments,
                       std::list<PARSER_ONLY_ASSIGNMENT>* parser_only_assignments,
                       std::list<NIVRA_INVALID_ASSIGNMENT>* invalid_assignments,
                       std::list<std::string>* additional_sources,
                       std::list<DEFAULT_VALUE>* defaults, NIVRA_EDIF_RENAME_MAP* renames,
                       std::list<const char*>* used_ports, const bool* used_ordered_ports,
                       std::list<NIVRA_PORT_ENTRY>* port_entries,
                       std::list<std::string>* additional_dependencies,
                       std::list<PARAM_OPTION_SET*>* relevant_parameters);
    ~NL_CLONE_INFO_CORE() override;
    NL_CLONE_INFO_CORE& operator=(const NL_CLONE_INFO_CORE&) = delete;

    NL_CLONE_INFO* clone() override;

private:
    friend class NIVRA_ELAB_INFO_CORE;

    NL_CLONE_INFO_CORE(const NL_CLONE_INFO_CORE&) = default;

    /// Takes a share in what the owned fields name now: the caller may have filled one in.
    void own_tables();

    std::array<std::shared_ptr<void>, 7> m_owned_shares;
    std::array<std::shared_ptr<void>, 3> m_borrowed_shares;
};
