#include "platform/netlist.h"

CDB_SGATE_NETLIST_INFO::~CDB_SGATE_NETLIST_INFO() = default;

NIVRA_SGATE_NETLIST_INFO* CDB_SGATE_NETLIST_INFO::dynamic_cast_to_NIVRA_SGATE_NETLIST_INFO() {
    return nullptr;
}

const NIVRA_SGATE_NETLIST_INFO*
CDB_SGATE_NETLIST_INFO::dynamic_cast_to_NIVRA_SGATE_NETLIST_INFO() const {
    return nullptr;
}

CDB_STATE_MACHINE_INFO::~CDB_STATE_MACHINE_INFO() = default;

NIVRA_STATE_MACHINE_INFO* CDB_STATE_MACHINE_INFO::dynamic_cast_to_NIVRA_STATE_MACHINE_INFO() {
    return nullptr;
}

const NIVRA_STATE_MACHINE_INFO*
CDB_STATE_MACHINE_INFO::dynamic_cast_to_NIVRA_STATE_MACHINE_INFO() const {
    return nullptr;
}

CDB_SGATE_COMPONENT::CDB_SGATE_COMPONENT(std::string architecture, std::uint32_t flags)
    : m_architecture(std::move(architecture)), m_flags(flags) {}

void CDB_SGATE_COMPONENT::get_parameter_at_pos(int position, const char** name, const char** value,
                                               ACF_VARIABLE_TYPE_ENUM* type) const {
    const PARAMETER& parameter = m_parameters.at(position);
    *name = parameter.name.c_str();
    *value = parameter.value.c_str();
    *type = parameter.type;
}

void CDB_SGATE_COMPONENT::add_parameter(std::string name, std::string value,
                                        ACF_VARIABLE_TYPE_ENUM type) {
    m_parameters.push_back({std::move(name), std::move(value), type});
}
