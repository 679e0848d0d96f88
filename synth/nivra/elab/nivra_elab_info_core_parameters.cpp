// Looking a parameter up in either database, and the built-in device parameters.

#include "nivra_elab_info_core.h"

#include "nivra_check.h"
#include "nivra_ddm_wrapper.h"
#include "nivra_entity.h"
#include "platform/facade.h"
#include "platform/hierarchy_db.h"
#include "platform/identity_statements.h"
#include "platform/netlist.h"
#include "platform/parameters.h"
#include "synth/nivra/common/nivra_database.h"
#include "synth/nivra/common/nivra_debug.h"

#include <boost/optional/optional.hpp>

#include <cstring>
#include <set>
#include <string_view>

struct NIVRA_ELAB_INFO_CORE::PARAMETER {
    HDB_OPTION* option = nullptr;
    const char* value = nullptr;
    ACF_VARIABLE_TYPE_ENUM type = ACF_VARIABLE_NONE;
};

namespace {

constexpr int NO_POSITION = -1;

constexpr struct {
    const char* name;
    const char* value; ///< Null for the one that the facade decides.
} TZ6_PARAMETERS[] = {
    {"DEVICE_FAMILY", nullptr}, {"STYLE", "FAST"},           {"OPTIMIZE_FOR_SPEED", "5"},
    {"CARRY_CHAIN", "MANUAL"},  {"CASCADE_CHAIN", "MANUAL"}, {"ENABLE_CLK_LATENCY", "OFF"},
};

/// Points into the table above, and so outlives every string table.
std::set<const char*, STL_CASE_INSENSITIVE_GREATER> nivra_tz6_parameter_set;

HDB_DESIGN_UNIT::TYPE unit_type_of(NIVRA_ENTITY* entity) {
    NIVRA_CHECK(entity);
    return entity->get_type();
}

bool is_hdl(NIVRA_ENTITY* entity) {
    const HDB_DESIGN_UNIT::TYPE type = unit_type_of(entity);
    return type == HDB_DESIGN_UNIT::DU_CASE_BLIND_HDL || type == HDB_DESIGN_UNIT::DU_CASE_AWARE_HDL;
}

bool is_device_aware(NIVRA_ENTITY* entity) {
    const HDB_DESIGN_UNIT::TYPE type = unit_type_of(entity);
    return type == HDB_DESIGN_UNIT::DU_DEVICE_AWARE_1 || type == HDB_DESIGN_UNIT::DU_DEVICE_AWARE_2;
}

/// Whether an option for a parameter of that name counts only on the very instance it names.
bool needs_exact_target(std::string_view name) {
    const auto starts_with = [&](std::string_view start) {
        return name.substr(0, start.size()) == start;
    };
    return starts_with(" ") && !starts_with(" bind");
}

} // namespace

bool nivra_get_tz6_parameter_value(const char* name, boost::optional<std::string>& value,
                                   CMP_FACADE* facade, std::string* found_name) {
    NIVRA_CHECK(name);
    for (const auto& built_in : TZ6_PARAMETERS) {
        if (std::strcmp(name, built_in.name) != 0)
            continue;
        if (built_in.value) {
            value = built_in.value;
        } else {
            NIVRA_CHECK(facade);
            value = dstr_get_user_string(facade->get_user_family());
        }
        if (found_name)
            *found_name = built_in.name;
        return true;
    }
    return false;
}

void NIVRA_ELAB_INFO_CORE::initialize_tz6_params() const {
    if (nivra_tz6_parameter_set.empty())
        for (const auto& built_in : TZ6_PARAMETERS)
            nivra_tz6_parameter_set.insert(built_in.name);
}

bool NIVRA_ELAB_INFO_CORE::is_tz6_parameter(const char* name) const {
    initialize_tz6_params();
    return nivra_tz6_parameter_set.count(name) != 0;
}

const char* NIVRA_ELAB_INFO_CORE::get_parameter_value(const char* name, int position,
                                                      ACF_VARIABLE_TYPE_ENUM* type_out,
                                                      std::string* found_name) const {
    if (type_out)
        *type_out = ACF_PARAMETER_UNKNOWN;
    if (m_is_full_ddm_flow)
        return get_parameter_value_ddm(name, position, type_out, found_name);

    PARAMETER found = find_hdb_parameter(name, position);
    if (found.option) {
        const HDB_ASSIGNMENT& assignment = *found.option->get_assignment();
        std::string text;
        if (!needs_exact_target(name) || assignment.get_target_str(&text, nullptr) == m_hpath) {
            found.value = intern(assignment.get_value_str(&text, nullptr).c_str());
            found.type = assignment.get_type(nullptr);
        }
    }
    return post_process_param_value_and_type(found.value, found.type, type_out);
}

NIVRA_ELAB_INFO_CORE::PARAMETER NIVRA_ELAB_INFO_CORE::find_hdb_parameter(const char* name,
                                                                         int position) const {
    const auto option = [&](HDB_PARAMETER::SEARCH_MODE mode) {
        return name ? HDB_PARAMETER::get_option(m_iname, name, mode) : nullptr;
    };
    const bool is_top = get_is_top_entity();
    NIVRA_CHECK_TEXT(is_top || m_sgate_comp, "m_sgate_comp");
    const char* its_name = nullptr;
    PARAMETER found;

    if (!is_top && (m_sgate_comp->get_flags() & CDB_SGATE_COMPONENT::FLAG_ORDERED_PARAMETERS)) {
        if (position >= m_sgate_comp->get_num_parameters())
            return {is_hdl(m_entity) ? nullptr : option(HDB_PARAMETER::SEARCH_INHERITED)};
        NIVRA_CHECK_TEXT(position >= NO_POSITION, "position of parameter must start from 0");
        if (position != NO_POSITION)
            m_sgate_comp->get_parameter_at_pos(position, &its_name, &found.value, &found.type);
        return found;
    }

    if (!is_hdl(m_entity))
        return {option(HDB_PARAMETER::SEARCH_INHERITED)};

    if (is_top) {
        HDB_OPTION* global = option(HDB_PARAMETER::SEARCH_OWN_OR_GLOBAL);
        const bool is_compilers_own =
            global && is_tz6_parameter(name) &&
            global->get_assignment()->test_flag(HDB_ASSIGNMENT::FLAG_IS_GENERATED, nullptr);
        return {is_compilers_own ? nullptr : global};
    }

    if (!check_flag(MODE_CASE_PARAM_MATCH) && !check_flag(MODE_NOCASE_PARAM_MATCH))
        return {option(HDB_PARAMETER::SEARCH_OWN_OR_GLOBAL)};

    const bool exact = check_flag(MODE_CASE_PARAM_MATCH) &&
                       unit_type_of(m_entity) == HDB_DESIGN_UNIT::DU_CASE_AWARE_HDL;
    found.option = option(HDB_PARAMETER::SEARCH_OWN);
    for (int i = 0; name && i < m_sgate_comp->get_num_parameters(); ++i) {
        m_sgate_comp->get_parameter_at_pos(i, &its_name, &found.value, &found.type);
        if ((exact ? std::strcmp(its_name, name) : stl_ascii_stricmp(its_name, name)) == 0)
            return found;
    }
    return {found.option};
}

const char* NIVRA_ELAB_INFO_CORE::get_parameter_value_ddm(const char* name, int position,
                                                          ACF_VARIABLE_TYPE_ENUM* type_out,
                                                          std::string* found_name) const {
    const DDM_MODULE* mod = get_ddm_module();
    const std::string module_name = mod ? mod->get_name(NIVRA_NAME_STYLE) : "<none>";
    NIVRA_CHECK_TEXT(name, VORLAN::fmt_sprintf(
                               "Positional arguments are not supported. Position %d, DDM module %s",
                               position, module_name.c_str())
                               .c_str());
    // The name may lie in `*found_name`, which the queries replace.
    const std::string own_name = name;
    name = own_name.c_str();

    if (get_is_top_entity()) {
        const auto global =
            gtn_get_global_parameter_asgn_info(NIVRA_DDM_WRAPPER::get_ddm_db(), name);
        if (!global ||
            (is_hdl(m_entity) && is_tz6_parameter(name) &&
             nivra_statement_of(*global).test_flag(GTN_CONSTRAINT_STMT::FLAG_IS_GENERATED)))
            return nullptr;
        return post_process_param_value_and_type(global->get_string_value().c_str(),
                                                 ACF_PARAMETER_UNKNOWN, type_out);
    }

    NIVRA_CHECK(mod);
    ACF_VARIABLE_TYPE_ENUM type = ACF_VARIABLE_NONE;
    boost::optional<std::string> value = gtn_get_rtl_parameter(mod, name, type, false, found_name);
    if (!value)
        value = gtn_get_ordered_parameter(mod, position, type, true, found_name);
    if (type == ACF_VARIABLE_NONE)
        value.reset();
    else if (type_out)
        *type_out = type;

    if (!value && is_device_aware(m_entity))
        nivra_get_tz6_parameter_value(name, value, m_facade, found_name);
    if (!value)
        return nullptr;
    if (*value == "UNUSED" && is_device_aware(m_entity)) {
        msg_vdebug(MSG_D_NORMAL, "Filtering out value %s for parameter %s on module %s", *value,
                   name, module_name);
        return nullptr;
    }
    msg_vdebug(MSG_D_NORMAL, "Found parameter %s = %s (type %s) on module %s", name, *value,
               acf_get_variable_user_name(type), module_name);
    return post_process_param_value_and_type(value->c_str(), type, type_out);
}

std::string NIVRA_ELAB_INFO_CORE::get_parameter_origin(const char* name) const {
    if (!name || !get_is_top_entity() || !is_hdl(m_entity))
        return "";
    if (m_is_full_ddm_flow) {
        const auto global =
            gtn_get_global_parameter_asgn_info(NIVRA_DDM_WRAPPER::get_ddm_db(), name);
        return global ? nivra_origin_of(*global) : "";
    }
    const HDB_OPTION* option =
        HDB_PARAMETER::get_option(m_iname, name, HDB_PARAMETER::SEARCH_OWN_OR_GLOBAL);
    return option ? option->get_assignment()->get_origin_str() : "";
}
