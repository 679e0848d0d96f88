// Everything else that a front end registers, and the lookups of assignments.

#include "nivra_elab_info_core.h"

#include "nivra_check.h"
#include "nivra_sgate_netlist_info.h"
#include "platform/facade.h"
#include "platform/hierarchy_db.h"
#include "platform/parameters.h"
#include "synth/nivra/common/nivra_database.h"
#include "synth/nivra/elab/nivra_elab_support.h"
#include "synth/nivra/elab/nivra_shared_tables.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace {

char* heap_copy(const char* text) {
    const std::size_t size = std::strlen(text) + 1;
    return static_cast<char*>(std::memcpy(new char[size], text, size));
}

void append_index(std::string& name, int index) {
    name += '[' + std::to_string(index) + ']';
}

} // namespace

bool operator==(const NIVRA_GROUP_TYPE& a, const NIVRA_GROUP_TYPE& b) {
    const auto counted_end = [](const NIVRA_GROUP_TYPE& group) {
        return group.ranges.begin() +
               std::clamp(group.count, 0, static_cast<int>(group.ranges.size()));
    };
    return a.count == b.count &&
           std::equal(a.ranges.begin(), counted_end(a), b.ranges.begin(), counted_end(b));
}

bool NIVRA_ELAB_INFO_CORE::register_invalid_assignment(const char* name, const char* value,
                                                       MSG_LOCATION_SCHEMA* location,
                                                       NIVRA_INVALID_ASSIGNMENT_REASON reason,
                                                       const char* extra) {
    auto& list = nivra_made_on_first_use(m_invalid_asgn_list);
    list.push_back(
        {intern(name), intern_unless_null(value), location, reason, intern_unless_null(extra)});
    return true;
}

const std::list<NIVRA_ELABORATE_INFO::NIVRA_INVALID_ASSIGNMENT>*
NIVRA_ELAB_INFO_CORE::get_invalid_asgn_list() const {
    return m_invalid_asgn_list.get();
}

void NIVRA_ELAB_INFO_CORE::register_parser_only_assignment(const char* name, const char* value,
                                                           MSG_LOCATION_SCHEMA* location,
                                                           const char* extra) {
    auto& list = nivra_made_on_first_use(m_parser_only_asgn_list);
    list.push_back({intern(name), intern_unless_null(value), location, intern_unless_null(extra)});
}

void NIVRA_ELAB_INFO_CORE::register_msg_location(const char* name,
                                                 MSG_LOCATION_SCHEMA* location) const {
    NIVRA_CHECK(m_msg_location_map);
    MSG_LOCATION_SCHEMA*& entry = (*m_msg_location_map)[intern(name)];
    if (entry != location)
        delete std::exchange(entry, location);
}

void NIVRA_ELAB_INFO_CORE::register_group_name(
    const char* name, int count, const std::vector<std::pair<int, int>>& ranges) const {
    NIVRA_CHECK(m_group_name_map);
    NIVRA_GROUP_TYPE& group = (*m_group_name_map)[intern(name)];
    group.count = count;
    group.ranges = ranges;
}

void NIVRA_ELAB_INFO_CORE::register_edif_rename_info(const char* first, const char* key,
                                                     const char* second, const char* third) {
    NIVRA_CHECK(key);
    nivra_made_on_first_use(m_edif_rename_map)[key] = {first, second, third};
}

void NIVRA_ELAB_INFO_CORE::register_additional_source(const char* name) {
    NIVRA_CHECK(name);
    nivra_made_on_first_use(m_additional_source_list).emplace_back(name);
}

std::list<std::string>* NIVRA_ELAB_INFO_CORE::export_additional_source() {
    const auto sources = std::exchange(m_additional_source_list, nullptr);
    return sources ? new std::list<std::string>(*sources) : nullptr;
}

void NIVRA_ELAB_INFO_CORE::register_additional_dependency(const char* name) {
    NIVRA_CHECK(name);
    nivra_made_on_first_use(m_additional_dependency_list).emplace_back(name);
}

bool NIVRA_ELAB_INFO_CORE::has_additional_dependencies() {
    return m_additional_dependency_list && !m_additional_dependency_list->empty();
}

std::list<std::string>::const_iterator
NIVRA_ELAB_INFO_CORE::get_additional_dependencies_iter_begin() {
    NIVRA_CHECK_TEXT(m_additional_dependency_list, "m_additional_dependency_list != NULL");
    return m_additional_dependency_list->begin();
}

std::list<std::string>::const_iterator
NIVRA_ELAB_INFO_CORE::get_additional_dependencies_iter_end() {
    NIVRA_CHECK_TEXT(m_additional_dependency_list, "m_additional_dependency_list != NULL");
    return m_additional_dependency_list->end();
}

void NIVRA_ELAB_INFO_CORE::register_relevant_parameter(const char* name, const char* value,
                                                       ACF_VARIABLE_TYPE_ENUM type, bool flag1,
                                                       bool flag2) const {
    NIVRA_CHECK_TEXT(name, "param_name != 0");
    NIVRA_CHECK_TEXT(value, "value != 0");
    NIVRA_CHECK(m_relevant_param_list);
    m_relevant_param_list->push_back(
        new PARAM_OPTION_SET{heap_copy(name), heap_copy(value), type, flag1});
    if (!m_curr_comp_schema)
        return;

    std::string parsed = value;
    if (type == ACF_PARAMETER_UNKNOWN)
        type = HDB_PARAMETER::get_parsed_value_and_type(value, &parsed);
    m_curr_comp_schema->create_parameter(name, parsed, nullptr, type, flag1, flag2);
}

void NIVRA_ELAB_INFO_CORE::insert_boundary_pin_from_lsb(CDB_SGATE_NETLIST* netlist,
                                                        CDB_SGATE_IO* pin,
                                                        DEFAULT_VALUE default_value,
                                                        bool is_buffer) const {
    NIVRA_CHECK_TEXT(netlist, "netlist != NULL");
    if (!netlist->get_info())
        netlist->set_info(std::make_unique<NIVRA_SGATE_NETLIST_INFO>());
    auto* netlist_info = netlist->get_info()->dynamic_cast_to_NIVRA_SGATE_NETLIST_INFO();
    NIVRA_CHECK_TEXT(netlist_info, "netlist_info != NULL");
    netlist_info->insert_boundary_pin(pin, is_buffer);

    NIVRA_CHECK_TEXT(m_default_value_list, "m_default_value_list != NULL");
    m_default_value_list->push_back(default_value);
}

const char* NIVRA_ELAB_INFO_CORE::generate_string_name(const char* name, const char* scope,
                                                       const char* suffix, int index1, int index2,
                                                       int dimensions) {
    std::string& text = nivra_temp_buffer;
    text = name ? name : "";
    if (scope) {
        const std::size_t last_bar = text.rfind('|');
        text.insert(last_bar == text.npos ? 0 : last_bar + 1, std::string(scope) + ':');
    }
    if (dimensions == 2)
        append_index(text, index2);
    if (dimensions == 1 || dimensions == 2)
        append_index(text, index1);
    if (suffix)
        text.append("~").append(std::string_view(suffix) == "~" ? " " : suffix);
    return nivra_intern_temp_buffer(m_string_table);
}

void NIVRA_ELAB_INFO_CORE::post_msg(MSG_POST** message) {
    const std::unique_ptr<MSG_POST> taken(message ? std::exchange(*message, nullptr) : nullptr);
    if (taken && msg_get_default_report()->accepts(*taken))
        taken->post();
}

HDB_OPTION* NIVRA_ELAB_INFO_CORE::get_assignment(ACF_VARIABLE_TYPE_ENUM variable) const {
    return nivra_get_option(m_iname, variable);
}

HDB_OPTION* NIVRA_ELAB_INFO_CORE::get_global_assignment(ACF_SECTION_TYPE_ENUM section,
                                                        ACF_VARIABLE_TYPE_ENUM variable) const {
    return nivra_get_section_option(facade().get_action_pt_inst(), section, variable);
}
