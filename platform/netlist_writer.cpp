#include "platform/netlist_writer.h"

#include "platform/configuration.h"
#include "platform/data_model_instances.h"

namespace {

template <class T>
T* held_by(const CDB_SNAW::TARGET& target) {
    return target && std::holds_alternative<T*>(*target) ? std::get<T*>(*target) : nullptr;
}

} // namespace

bool CDB_SNAW::m_using_ddm = false;
DDM_DB* CDB_SNAW::m_ddm_db = nullptr;
std::string CDB_SNAW::m_convert_to_hdb_stage;
bool CDB_SNAW::m_convert_to_cdb_atom = false;

std::string CDB_SNAW::get_short_hpath(const TARGET& target, HDB_HPATH_FORMAT_TYPE format) {
    if (const auto* iname = held_by<HDB_INSTANCE_NAME>(target))
        return iname->get_short_hpath(format);
    if (const auto* instance = held_by<DDM_INSTANCE>(target))
        return instance->get_name();
    if (const auto* module = held_by<DDM_MODULE>(target))
        return module->get_name();
    if (const auto* instance = held_by<DDM_HIER_INSTANCE>(target))
        return instance->get_full_name(nullptr, {0, '|', '|'});
    return "";
}

DDM_MODULE* CDB_SNAW::get_ddm_module(const TARGET& target) {
    return held_by<DDM_MODULE>(target);
}

DDM_INSTANCE* CDB_SNAW::get_ddm_instance(const TARGET& target) {
    return held_by<DDM_INSTANCE>(target);
}

HDB_INSTANCE_NAME* CDB_SNAW::get_hdb_name(const TARGET& target) {
    return target ? std::get<HDB_INSTANCE_NAME*>(*target) : nullptr;
}

void CDB_SNAW::read_configuration() {
    m_convert_to_hdb_stage = cfg_get_value("syn_convert_to_hdb_stage");
    m_convert_to_cdb_atom = cfg_is_on("zis_create_atom_from_ddm");
}
