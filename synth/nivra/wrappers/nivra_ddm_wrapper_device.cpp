// The design's device and its family.

#include "nivra_ddm_wrapper.h"

#include "nivra_check.h"
#include "platform/identity_statements.h"
#include "synth/nivra/wrappers/nivra_project.h"

#include <optional>

namespace {

HDB_DEVICE& device_of_first_chip() {
    const HDB_NAMESPACE& ns = nivra_get_action_point();
    HDB_CHIP* hdb_chip = ns.begin_chip() == ns.end_chip() ? nullptr : *ns.begin_chip();
    NIVRA_CHECK_TEXT(hdb_chip, "hdb_chip != 0");
    HDB_DEVICE* device = hdb_chip->get_device();
    NIVRA_CHECK(device);
    return *device;
}

/// The family that the global setting names; none when that is absent or empty.
std::optional<DEV_FAMILY_ENUM> assigned_family() {
    const std::string name =
        NIVRA_DDM_WRAPPER::get_global_assignment_as_string(ACF_TARGET_FAMILY, "", ACF_SECTION_NONE);
    if (name.empty())
        return std::nullopt;
    return DEV_FAMILY_MANAGER().get_family_enum_by_string(name);
}

} // namespace

std::string NIVRA_DDM_WRAPPER::get_device_name() {
    if (m_ddm_flow || nivra_find_netlist_writer_db())
        return get_global_string_assignment(ACF_TARGET_DEVICE, "", ACF_SECTION_NONE);
    return device_of_first_chip().get_name();
}

void NIVRA_DDM_WRAPPER::set_device_name(const std::string& name) {
    if (m_ddm_flow)
        modify_existing_string_assignment_with_arguments(ACF_TARGET_DEVICE,
                                                         {{GTN::VALUE_ARG, name}});
    else
        device_of_first_chip().set_name(name);
}

DEV_FAMILY_ENUM NIVRA_DDM_WRAPPER::get_base_family_enum() {
    if (!m_sas_flow)
        return nivra_get_facade().get_base_family();
    const std::optional<DEV_FAMILY_ENUM> family = assigned_family();
    return family ? DEV_FAMILY_MANAGER().get_base_family_enum(*family) : DEV_FAMILY_DEFAULT;
}

DEV_FAMILY_ENUM NIVRA_DDM_WRAPPER::get_user_family_enum() {
    if (!m_sas_flow)
        return nivra_get_facade().get_user_family();
    return assigned_family().value_or(DEV_FAMILY_DEFAULT);
}
