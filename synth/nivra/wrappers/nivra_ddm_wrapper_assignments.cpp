// Reading global assignments and those made on an entity.

#include "nivra_ddm_wrapper.h"

#include "nivra_check.h"
#include "platform/general.h"
#include "platform/identity_statements.h"
#include "synth/nivra/common/nivra_database.h"
#include "synth/nivra/wrappers/nivra_project.h"

#include <list>

namespace {

using ASGN_INFO = GTN_ASGN_CACHE::ASGN_INFO;

HDB_OPTION* nivra_get_global_hdb_assignment(ACF_SECTION_TYPE_ENUM section,
                                            ACF_VARIABLE_TYPE_ENUM variable) {
    HDB_NAMESPACE* ns = nivra_find_action_point();
    if (ns && section == ACF_SECTION_NONE)
        return ns->find_single_option(variable, "");
    return nivra_get_section_option(ns, section, variable);
}

void nivra_get_global_hdb_multi_assignment(ACF_VARIABLE_TYPE_ENUM variable,
                                           std::list<HDB_OPTION*>& options) {
    if (HDB_NAMESPACE* ns = nivra_find_action_point())
        ns->find_option(variable, &options);
}

/// What `read` makes of the setting's assignment, be that an ASGN_INFO or an HDB_OPTION.
template <class VALUE, class READER>
VALUE read_global(ACF_VARIABLE_TYPE_ENUM variable, VALUE default_value,
                  ACF_SECTION_TYPE_ENUM section, READER read) {
    if (NIVRA_DDM_WRAPPER::is_ddm_flow()) {
        const auto info = gtn_get_global_asgn_info(NIVRA_DDM_WRAPPER::get_ddm_db(), variable);
        return info ? read(*info) : default_value;
    }
    const HDB_OPTION* option = nivra_get_global_hdb_assignment(section, variable);
    return option ? read(*option) : default_value;
}

/// Likewise hands `visit` every assignment of the setting.
template <class VISITOR>
void for_each_global(ACF_VARIABLE_TYPE_ENUM variable, VISITOR visit) {
    if (NIVRA_DDM_WRAPPER::is_ddm_flow()) {
        for (const ASGN_INFO& info :
             gtn_get_global_asgn_infos(NIVRA_DDM_WRAPPER::get_ddm_db(), variable))
            visit(info);
        return;
    }
    std::list<HDB_OPTION*> options;
    nivra_get_global_hdb_multi_assignment(variable, options);
    for (const HDB_OPTION* option : options)
        visit(*option);
}

bool holds_default(const ASGN_INFO& info) {
    return nivra_statement_of(info).test_flag(GTN_CONSTRAINT_STMT::FLAG_IS_DEFAULT);
}

bool holds_default(const HDB_OPTION& option) {
    return option.get_assignment()->test_flag(HDB_ASSIGNMENT::FLAG_IS_DEFAULT, nullptr);
}

std::string origin_of(const ASGN_INFO& info) {
    return nivra_origin_of(info);
}

std::string origin_of(const HDB_OPTION& option) {
    std::string origin;
    option.get_assignment()->get_info_origin_str(&origin);
    return origin;
}

std::string lowered(std::string text) {
    gen_tolower(text);
    return text;
}

std::list<HDB_ASSIGNMENT*> assignments_in(HDB_SECTION* section, ACF_VARIABLE_TYPE_ENUM variable) {
    std::list<HDB_ASSIGNMENT*> assignments;
    if (section)
        section->find_assignment(variable, &assignments);
    return assignments;
}

} // namespace

bool NIVRA_DDM_WRAPPER::get_global_bool_assignment(ACF_VARIABLE_TYPE_ENUM variable,
                                                   bool default_value,
                                                   ACF_SECTION_TYPE_ENUM section) {
    return read_global(variable, default_value, section,
                       [](const auto& found) { return found.get_bool_value(); });
}

int NIVRA_DDM_WRAPPER::get_global_int_assignment(ACF_VARIABLE_TYPE_ENUM variable, int default_value,
                                                 ACF_SECTION_TYPE_ENUM section) {
    return read_global(variable, default_value, section,
                       [](const auto& found) { return found.get_int_value(); });
}

ACF_ENUM_VALUE_ENUM NIVRA_DDM_WRAPPER::get_global_enum_assignment(ACF_VARIABLE_TYPE_ENUM variable,
                                                                  ACF_ENUM_VALUE_ENUM default_value,
                                                                  ACF_SECTION_TYPE_ENUM section) {
    return read_global(variable, default_value, section,
                       [](const auto& found) { return found.get_enum_value(); });
}

std::string NIVRA_DDM_WRAPPER::get_global_string_assignment(ACF_VARIABLE_TYPE_ENUM variable,
                                                            std::string default_value,
                                                            ACF_SECTION_TYPE_ENUM section) {
    if (DDM_DB* db = nivra_find_netlist_writer_db()) {
        const auto info = gtn_get_global_asgn_info(db, variable);
        return info ? info->get_string_value() : default_value;
    }
    return read_global(variable, std::move(default_value), section,
                       [](const auto& found) { return found.get_string_value(); });
}

std::string NIVRA_DDM_WRAPPER::get_global_assignment_as_string(ACF_VARIABLE_TYPE_ENUM variable,
                                                               std::string default_value,
                                                               ACF_SECTION_TYPE_ENUM section) {
    if (!m_ddm_flow)
        return get_global_string_assignment(variable, std::move(default_value), section);

    const auto info = gtn_get_global_asgn_info(get_ddm_db(), variable);
    const GTN_CONSTRAINT_ARG* value =
        info ? info->get_cached_arg(GTN_ASGN_CACHE::CACHED_VALUE) : nullptr;
    return value ? value->get_value_as_string() : default_value;
}

bool NIVRA_DDM_WRAPPER::is_global_assignment_default_value(ACF_VARIABLE_TYPE_ENUM variable,
                                                           ACF_SECTION_TYPE_ENUM section) {
    return read_global(variable, true, section,
                       [](const auto& found) { return holds_default(found); });
}

void NIVRA_DDM_WRAPPER::get_global_multi_string_assignment(ACF_VARIABLE_TYPE_ENUM variable,
                                                           std::vector<std::string>& values) {
    for_each_global(variable,
                    [&](const auto& found) { values.push_back(found.get_string_value()); });
}

void NIVRA_DDM_WRAPPER::get_global_multi_string_assignment_to_origin_map(
    ACF_VARIABLE_TYPE_ENUM variable,
    std::vector<std::pair<std::string, std::string>>& values_and_origins) {
    for_each_global(variable, [&](const auto& found) {
        values_and_origins.emplace_back(found.get_string_value(), origin_of(found));
    });
}

const std::vector<ASGN_INFO>& NIVRA_DDM_WRAPPER::get_asgn_infos_for_entity_assignment(
    ACF_VARIABLE_TYPE_ENUM variable, const std::string& entity_name, bool case_sensitive) {
    const DMS_DESIGN_HANDLE design = get_dms_design();
    if (!design.is_valid() || !design.ddm_db_available())
        return GTN_ASGN_CACHE::m_empty_infos;

    GTN_ASGN_CACHE* cache = GTN_ASGN_MANAGER::get().get_asgn_cache(design.get_ddm_db());
    const GTN_ASGN_CACHE::CACHED_ASGN_INFOS& cached = cache->get_assignments_for_variable(variable);
    const std::vector<ASGN_INFO>& exact = cached.get_entity_assignments(entity_name);
    if (!exact.empty() || case_sensitive)
        return exact;
    return cached.get_lc_entity_assignments(lowered(entity_name));
}

HDB_SOURCE_COMPONENT*
NIVRA_DDM_WRAPPER::get_src_component_from_entity_name(const std::string& entity_name,
                                                      bool case_sensitive, HDB_NAMESPACE* ns) {
    NIVRA_CHECK(!NIVRA_DDM_WRAPPER::is_ddm_flow());
    HDB_SOURCE_COMPONENT* exact = ns->get_component(entity_name, "");
    return exact || case_sensitive ? exact : ns->get_component(lowered(entity_name), "");
}

HDB_SECTION* NIVRA_DDM_WRAPPER::find_entity_section(const std::string& entity_name,
                                                    bool case_sensitive, HDB_NAMESPACE* ns) {
    NIVRA_CHECK(ns);
    HDB_SOURCE_COMPONENT* component =
        get_src_component_from_entity_name(entity_name, case_sensitive, ns);
    return component ? component->find_section(ACF_SECTION_ENTITY, "") : nullptr;
}

std::string NIVRA_DDM_WRAPPER::get_entity_string_assignment(ACF_VARIABLE_TYPE_ENUM variable,
                                                            const std::string& entity_name,
                                                            bool case_sensitive,
                                                            std::string default_value,
                                                            HDB_NAMESPACE* ns) {
    if (m_ddm_flow) {
        const auto& infos =
            get_asgn_infos_for_entity_assignment(variable, entity_name, case_sensitive);
        return infos.empty() ? default_value : infos.front().get_string_value();
    }

    std::string value = std::move(default_value);
    if (HDB_SECTION* section = find_entity_section(entity_name, case_sensitive, ns))
        if (const HDB_ASSIGNMENT* assignment = section->find_assignment(variable))
            assignment->get_value_str(&value, nullptr);
    return value;
}

bool NIVRA_DDM_WRAPPER::entity_has_string_assignment(ACF_VARIABLE_TYPE_ENUM variable,
                                                     const std::string& entity_name,
                                                     bool case_sensitive, HDB_NAMESPACE* ns) {
    if (m_ddm_flow)
        return !get_asgn_infos_for_entity_assignment(variable, entity_name, case_sensitive).empty();
    return !assignments_in(find_entity_section(entity_name, case_sensitive, ns), variable).empty();
}

void NIVRA_DDM_WRAPPER::get_entity_string_assignments_and_origins(ACF_VARIABLE_TYPE_ENUM variable,
                                                                  const std::string& entity_name,
                                                                  bool case_sensitive,
                                                                  TEXT_MAP& values_to_origins,
                                                                  HDB_NAMESPACE* ns) {
    if (m_ddm_flow) {
        for (const ASGN_INFO& info :
             get_asgn_infos_for_entity_assignment(variable, entity_name, case_sensitive))
            values_to_origins[info.get_string_value()] = origin_of(info);
        return;
    }

    HDB_SECTION* section = find_entity_section(entity_name, case_sensitive, ns);
    for (const HDB_ASSIGNMENT* assignment : assignments_in(section, variable)) {
        std::string value;
        assignment->get_value_str(&value, nullptr);
        values_to_origins[value] = assignment->get_origin_str();
    }
}
