/// The running compilation, as the wrappers reach it.
#pragma once

#include "nivra_check.h"
#include "platform/facade.h"
#include "platform/netlist_writer.h"

/// The project's namespace; null without a facade or an action-point instance.
inline HDB_NAMESPACE* nivra_find_action_point() {
    const CMP_FACADE* facade = ZCU_FACADE_UTIL::get_instance()->get_facade();
    return facade ? facade->get_action_pt_inst() : nullptr;
}

/// For an operation that cannot do without: these two report what is missing.
inline const CMP_FACADE& nivra_get_facade() {
    const CMP_FACADE* facade = ZCU_FACADE_UTIL::get_instance()->get_facade();
    NIVRA_CHECK(facade);
    return *facade;
}

inline HDB_NAMESPACE& nivra_get_action_point() {
    HDB_NAMESPACE* action_pt_inst = nivra_get_facade().get_action_pt_inst();
    NIVRA_CHECK(action_pt_inst);
    return *action_pt_inst;
}

/// The data-model database that the netlist writer is working on, or null.
inline DDM_DB* nivra_find_netlist_writer_db() {
    return CDB_SNAW::is_ddm() ? CDB_SNAW::get_ddm_db() : nullptr;
}
