// A module of its own for the tests to load. Its observer lives until the module goes.

#include "identity/ddm_observer.h"
#include "nivra_ddm_wrapper.h"

#include <cstring>
#include <memory>

namespace {

struct COUNTING_OBSERVER : DDM_OBSERVER<DDM_PORT> {
    COUNTING_OBSERVER() : DDM_OBSERVER(1) {}
    void enabled(bool /*on*/) override { ++calls; }

    int calls = 0;
} observer;

/// Overwrites the destroyed handle registry before its members go, so that a use of it shows.
struct HANDLE_COPIES {
    ~HANDLE_COPIES() {
        std::memset(static_cast<void*>(&NIVRA_DDM_WRAPPER::m_Wrps), 0x55, sizeof(NIVRA_WRAPPERS));
    }

    HDB_NAMESPACE ns;
    NIVRA_HDB_SRC_FILE file = *new NIVRA_HDB_SRC_FILE(ns.create_source_file("a.design", {}));
    NIVRA_HDB_ENTITY entity = *new NIVRA_HDB_ENTITY(ns.add_entity("a", "", {}));
};

} // namespace

extern "C" NIVRA_EXPORT int switch_ports_on_and_count_calls() {
    DDM_OBSERVER<DDM_PORT>::set_enabled(true);
    return observer.calls;
}

extern "C" NIVRA_EXPORT void make_observer(std::shared_ptr<void>& owner) {
    owner = std::make_shared<COUNTING_OBSERVER>();
}

extern "C" NIVRA_EXPORT void make_handle_copies(std::shared_ptr<void>& owner) {
    owner = std::make_shared<HANDLE_COPIES>();
}
