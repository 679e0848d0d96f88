// Giving out and installing netlist clone records.

#include "nivra_elab_info_core.h"

#include "nivra_clone_info.h"
#include "platform/configuration.h"
#include "synth/nivra/elab/nivra_elab_support.h"
#include "synth/nivra/elab/nivra_shared_tables.h"

namespace {

bool sutil_duvik_cloning_enabled() {
    static const bool enabled = cfg_is_on("duvik_clone_netlists", true);
    return enabled;
}

bool sutil_generic_cloning_enabled() {
    static const bool enabled = cfg_is_on("zis_clone_generic_netlists", true);
    return enabled;
}

} // namespace

bool sutil_may_clone_nets() {
    return sutil_duvik_cloning_enabled() || sutil_generic_cloning_enabled();
}

NL_CLONE_INFO* NIVRA_ELAB_INFO_CORE::get_clone_info() {
    return new NL_CLONE_INFO_CORE(
        nullptr, m_string_table, m_msg_location_map, m_group_name_map.get(), m_asgn_list.get(),
        m_parser_only_asgn_list.get(), m_invalid_asgn_list.get(), m_additional_source_list.get(),
        m_default_value_list.get(), m_edif_rename_map.get(), &m_used_port_list,
        m_used_ordered_port_array, &m_port_entry_list, m_additional_dependency_list.get(),
        m_relevant_param_list.get());
}

void NIVRA_ELAB_INFO_CORE::set_clone_info(NL_CLONE_INFO* info) {
    if (!info)
        return;
    if (auto* owner = dynamic_cast<NL_CLONE_INFO_CORE*>(info))
        owner->own_tables();

    const std::list<PARAM_OPTION_SET*>* parameters = info->m_relevant_param_list;
    if (parameters && parameters != m_relevant_param_list.get())
        for (const PARAM_OPTION_SET* given : *parameters)
            register_relevant_parameter(given->name, given->value, given->type, given->flag, false);

    m_string_table = info->m_string_table;
    m_msg_location_map = info->m_msg_location_map;
    m_group_name_map = nivra_share(info->m_group_name_map);
    m_asgn_list = nivra_share(info->m_asgn_list);
    m_parser_only_asgn_list = nivra_share(info->m_parser_only_asgn_list);
    m_invalid_asgn_list = nivra_share(info->m_invalid_asgn_list);
    m_additional_source_list = nivra_share(info->m_additional_source_list);
    m_default_value_list = nivra_share(info->m_default_value_list);
    m_edif_rename_map = nivra_share(info->m_edif_rename_map);
}
